#include <cstdio>
#include <string>

#include "UiFixture.h"

namespace {

TEST(GetRulePara, ReadsTheValuesOfFourPairs) {
    constexpr int kUnset = -7;
    struct Case {
        const wchar_t* rule;
        int first, second;
        const wchar_t* third;
        int fourth;
    } const kCases[] = {
        {L"a=1 b=2 c=x d=4", 1, 2, L"x", 4},
        {L"a = 1  b= 2 c =x d  =  4", 1, 2, L"x", 4},       // blanks around the signs change nothing
        {L"a=-3 b=2x c=long text d=9", -3, 2, L"long", 0},  // "text" is token 7, "d" token 8
        {L"a = 1", 1, kUnset, L"unset", kUnset},            // stops at the first missing token
        {L"a=1 b", 1, 0, L"unset", kUnset},                 // the first missing value becomes 0
        {L"a=1 b=2 c", 1, 2, L"", kUnset},
        {L"", kUnset, kUnset, L"unset", kUnset},      // no key: nothing to read
        {L"a=1 b=2 c=x d=4 e=5 f=6", 1, 2, L"x", 4},  // later pairs are ignored
    };
    for (const Case& c : kCases) {
        CString rule = c.rule, third = L"unset";
        int first = kUnset, second = kUnset, fourth = kUnset;
        GetRulePara(rule, &first, &second, third, &fourth);
        EXPECT_EQ(c.first, first) << c.rule;
        EXPECT_EQ(c.second, second) << c.rule;
        EXPECT_EQ(CString(c.third), third) << c.rule;
        EXPECT_EQ(c.fourth, fourth) << c.rule;
        EXPECT_EQ(CString(c.rule), rule);  // the caller's text is not touched
    }
}

TEST(GetProductAndVersion, ReadsTheRunningExecutablesVersionResource) {
    CString product = L"keep", version = L"keep";
    EXPECT_TRUE(GetProductAndVersion(product, version));
    EXPECT_EQ(CString(L"DaxBase test host"), product);
    EXPECT_EQ(CString(L"2.7.1"), version);
}

std::wstring SuiteFile(const wchar_t* name) {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path);
    return folder.substr(0, folder.find_last_of(L'\\') + 1) + name;
}

std::wstring WaitForFile(const std::wstring& path) {
    for (int i = 0; i < 600; ++i) {  // the emulated 32-bit machine is slow to start a program
        if (FILE* in = _wfopen(path.c_str(), L"r")) {
            wchar_t text[128] = {};
            bool read = fgetws(text, 128, in) != nullptr;
            fclose(in);
            if (read && text[0]) return text;
        }
        Sleep(50);
    }
    return L"";
}

// The probe writes what it found of its own version resource, whose strings are in another
// language block: found, and both texts left as they were.
TEST(ExeAttachPrag, StartsAProgramThroughTheShellWithoutWaiting) {
    const std::wstring ran = SuiteFile(L"probe_ran.txt");
    DeleteFileW(ran.c_str());
    CString path = SuiteFile(L"ui_probe.exe").c_str();
    ExeAttachPrag(path);
    EXPECT_EQ(L"1|keep|keep", WaitForFile(ran));

    CString missing = SuiteFile(L"no_such_program.exe").c_str();
    ExeAttachPrag(missing);  // nothing starts, and nobody is asked
    EXPECT_EQ(nullptr, FindWindowW(L"#32770", nullptr));
}

TEST(SetWidgetTip, SetsTheWindowsText) {
    CLogWnd wnd;
    ASSERT_TRUE(CreateTopLevel(wnd));
    CString text = L"Pen 3";
    SetWidgetTip(&wnd, text);
    EXPECT_EQ(L"Pen 3", TextOf(wnd));
    SetWidgetTip(nullptr, text);
}

}  // namespace
