// Text conversions, the splitter and the model point test: pure functions of the library,
// compiled into this executable because the library does not export them.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <new>

#include "common/PtInRectF.h"
#include "common/SplitStringEx.h"
#include "common/TextConvert.h"
#include "support/MessageBoxHook.h"

namespace {

// Lets a test make the library's array allocations fail, as on an exhausted heap.
bool g_failArrays = false;

}  // namespace

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return g_failArrays ? nullptr : malloc(size ? size : 1);
}

namespace {

TEST(Utf8ToCString, ConvertsValidAndEmptiesInvalid) {
    struct Case {
        const char* utf8;
        const wchar_t* expected;
    } cases[] = {
        {"plain", L"plain"},
        {"\xC3\xA9t\xC3\xA9", L"\u00E9t\u00E9"},
        {"\xE4\xB8\xAD\xE6\x96\x87", L"\u4E2D\u6587"},
        {"\xF0\x9F\x98\x80", L"\U0001F600"},
        {"", L""},
        {"bad \xC3\x28 byte", L""},  // a lead byte without its continuation
        {"\xE4\xB8", L""},           // cut in the middle of a character
        {nullptr, L""},
    };
    for (const auto& c : cases) {
        CString out = L"stale";
        Utf8ToCString(c.utf8, out);
        EXPECT_STREQ(out, c.expected) << (c.utf8 ? c.utf8 : "(null)");
    }
}

TEST(CodePage1252, ConvertsBothWaysAndSubstitutesTheUnmappable) {
    ASSERT_EQ(GetACP(), 1252u);
    std::unique_ptr<char[]> ansi(WideToAnsiAlloc(L"caf\u00E9 \u20AC \u4E2D"));
    EXPECT_STREQ(ansi.get(), "caf\xE9 \x80 ?");
    std::unique_ptr<wchar_t[]> wide(AnsiToWideAlloc("caf\xE9 \x80"));
    EXPECT_STREQ(wide.get(), L"caf\u00E9 \u20AC");
    EXPECT_EQ(WStringToAnsi(L"\u00E9\u00FC"), "\xE9\xFC");
    EXPECT_EQ(WStringToAnsi(std::wstring(L"a\0b", 3)), std::string("a\0b", 3));
    EXPECT_EQ(WStringToAnsi(L""), "");
}

TEST(TextConvert, NullInputGivesNullWithoutAMessage) {
    MessageBoxHook boxes;
    EXPECT_EQ(WideToAnsiAlloc(nullptr), nullptr);
    EXPECT_EQ(AnsiToWideAlloc(nullptr), nullptr);
    EXPECT_TRUE(boxes.Shown().empty());
}

// Runs in the suite's second start, text_convert_test_cp936, with the Chinese system code page.
TEST(CodePageChinese, ConvertsBothWays) {
    if (!GetEnvironmentVariableW(L"DAX_EXPECT_CP936", nullptr, 0)) GTEST_SKIP() << "needs the Chinese locale";
    ASSERT_EQ(GetACP(), 936u);
    std::unique_ptr<char[]> ansi(WideToAnsiAlloc(L"\u4E2D\u6587 A"));
    EXPECT_STREQ(ansi.get(), "\xD6\xD0\xCE\xC4 A");
    std::unique_ptr<wchar_t[]> wide(AnsiToWideAlloc("\xD6\xD0\xCE\xC4"));
    EXPECT_STREQ(wide.get(), L"\u4E2D\u6587");
    EXPECT_EQ(WStringToAnsi(L"\u6587"), "\xCE\xC4");
}

// The box is answered and its text printed, so that the death test can match it.
void ConvertWithFailingHeap(bool wideToAnsi) {
    MessageBoxHook boxes;
    boxes.OnShown([](const MessageBoxHook::Box& box) {
        const std::wstring seen = box.caption + L": " + box.text;
        CStringA utf8;
        int n = WideCharToMultiByte(CP_UTF8, 0, seen.c_str(), -1, nullptr, 0, nullptr, nullptr);
        WideCharToMultiByte(CP_UTF8, 0, seen.c_str(), -1, utf8.GetBufferSetLength(n), n, nullptr, nullptr);
        utf8.ReleaseBuffer();
        fprintf(stderr, "shown [%s] owner %p\n", utf8.GetString(), static_cast<void*>(box.owner));
        fflush(stderr);
    });
    g_failArrays = true;
    if (wideToAnsi)
        delete[] WideToAnsiAlloc(L"text");
    else
        delete[] AnsiToWideAlloc("text");
}

TEST(TextConvertDeathTest, FailedAllocationShowsABoxAndEndsWithCode1) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(ConvertWithFailingHeap(true), testing::ExitedWithCode(1),
                "shown \\[error: malloc error\\] owner 0+\\s");
    EXPECT_EXIT(
        ConvertWithFailingHeap(false), testing::ExitedWithCode(1),
        "shown \\[error: \xE7\x94\xB3\xE8\xAF\xB7\xE5\x86\x85\xE5\xAD\x98\xE5\xBC\x82\xE5\xB8\xB8\\]");
}

TEST(SplitStringEx, Fields) {
    struct Case {
        const wchar_t* text;
        const wchar_t* delimiter;
        bool keepEmpty;
        std::vector<std::wstring> expected;
    } cases[] = {
        {L";a;;b;", L";", false, {L"a", L"b"}},
        {L";a;;b;", L";", true, {L"a", L"", L"b"}},
        {L" ;; a ; ; b ;; ", L";", true, {L"a", L"", L"b"}},
        {L"  lone text  ", L";", true, {L"lone text"}},
        {L"   ", L";", true, {}},
        {L"", L";", false, {}},
        {L";;;", L";", true, {}},
        {L"a;;", L";", true, {L"a"}},
        {L"x<>y<><>z", L"<>", true, {L"x", L"y", L"", L"z"}},
        {L"a, b ,c", L",", false, {L"a", L"b", L"c"}},
    };
    for (const auto& c : cases) {
        std::vector<std::wstring> pieces = {L"stale"};
        SplitStringEx(pieces, c.text, c.delimiter, c.keepEmpty);
        EXPECT_EQ(pieces, c.expected) << "text [" << CStringA(c.text).GetString() << "] keep " << c.keepEmpty;
    }
}

TEST(PtInRectF, EdgesAreInsideAndYPointsUp) {
    const Gdiplus::RectF rect(0.0f, 10.0f, 5.0f, 10.0f);  // top edge at 10, bottom edge at 0
    struct Case {
        float x, y;
        bool inside;
    } cases[] = {
        {0.0f, 0.0f, true},    {5.0f, 10.0f, true},    {2.5f, 5.0f, true},     {0.0f, 10.0f, true},
        {5.001f, 5.0f, false}, {2.0f, 10.001f, false}, {-0.001f, 5.0f, false}, {2.0f, -0.001f, false},
        {2.0f, 15.0f, false},  // inside only if Y were the bottom edge
    };
    for (const auto& c : cases) EXPECT_EQ(PtInRectF(rect, c.x, c.y), c.inside) << c.x << ", " << c.y;
}

}  // namespace
