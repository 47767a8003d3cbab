// Reading the dialect's text and writing it back: each case gives the file's bytes, the result of
// Load and the bytes that Save writes.
#include <cmath>
#include <gmock/gmock.h>

#include <random>

#include "IniFixture.h"

namespace {

struct TextCase {
    const char* name;
    std::string_view input;
    int result;
    std::string_view saved;
};

const TextCase kTextCases[] = {
    {"FiveLines", "[FileBegin]\r\n[SYSPAR]\r\nA=1\r\n b = x y \r\n[FileEnd]\r\n", 1,
     "[FileBegin]\r\n[SYSPAR]\r\nA=1\r\nb=x y\r\n[FileEnd]\r\n"},
    {"DamagedKeepsItsData", "[FileBegin]\r\n[SYSPAR]\r\nA=1\r\n", 0,
     "[FileBegin]\r\n[SYSPAR]\r\nA=1\r\n[FileEnd]\r\n"},
    {"FirstOfTwoKeysWins", "[S]\r\nk=1\r\nK=2\r\n", 0, "[FileBegin]\r\n[S]\r\nk=1\r\n[FileEnd]\r\n"},
    {"SecondSectionOfANameIsDropped", "[A]\r\nx=1\r\n[B]\r\ny=2\r\n[a]\r\nz=3\r\n", 0,
     "[FileBegin]\r\n[A]\r\nx=1\r\n[B]\r\ny=2\r\n[FileEnd]\r\n"},
    {"DescendingSectionsFirstOfANameWins", "[C]\r\nk=1\r\n[B]\r\nk=2\r\n[A]\r\nk=3\r\n[b]\r\nk=4\r\n", 0,
     "[FileBegin]\r\n[A]\r\nk=3\r\n[B]\r\nk=2\r\n[C]\r\nk=1\r\n[FileEnd]\r\n"},
    {"AdjacentSectionsMerge", "[A]\r\nx=1\r\n[a]\r\nz=3\r\n", 0,
     "[FileBegin]\r\n[A]\r\nx=1\r\nz=3\r\n[FileEnd]\r\n"},
    {"ValueKeepsItsEqualsSigns", "[S]\r\nk=v=rest\r\nj==x\r\n", 0,
     "[FileBegin]\r\n[S]\r\nj==x\r\nk=v=rest\r\n[FileEnd]\r\n"},
    {"TrailingEqualsGivesEmptyValue", "[S]\r\nk=\r\n", 0, "[FileBegin]\r\n[S]\r\nk=\r\n[FileEnd]\r\n"},
    {"LeadingEqualsGivesAKey", "[S]\r\n=abc\r\n", 0, "[FileBegin]\r\n[S]\r\nabc=\r\n[FileEnd]\r\n"},
    {"BracketedLineWithEqualsIsAnEntry", "[S]\r\n[a=b]\r\n", 0,
     "[FileBegin]\r\n[S]\r\n[a=b]\r\n[FileEnd]\r\n"},
    {"EntriesBeforeTheFirstHeaderJoinIt", "x=1\r\n[S]\r\ny=2\r\n", 0,
     "[FileBegin]\r\n[S]\r\nx=1\r\ny=2\r\n[FileEnd]\r\n"},
    {"FileBeginEntriesFollowTheFirstLine", "[FileBegin]\r\nHOSTKEY=1\r\n[DRAWPAR]\r\nA=1\r\n[FileEnd]\r\n", 1,
     "[FileBegin]\r\nHOSTKEY=1\r\n[DRAWPAR]\r\nA=1\r\n[FileEnd]\r\n"},
    {"FileBeginHeaderLaterInTheFile", "[A]\r\nx=1\r\n[fileBEGIN]\r\ny=2\r\n", 0,
     "[FileBegin]\r\ny=2\r\n[A]\r\nx=1\r\n[FileEnd]\r\n"},
    // Entries that a header would join stand after the end marker, the one place where they
    // stay nameless at the next load.
    {"EntriesWithoutHeaderFormANamelessSection", "x=1\r\n", 0, "[FileBegin]\r\n[FileEnd]\r\n[]\r\nx=1\r\n"},
    {"NamelessSectionAfterANamedOne", "[FileBegin]\r\n[B]\r\nk=2\r\n[]\r\nk=1\r\n", 0,
     "[FileBegin]\r\n[B]\r\nk=2\r\n[FileEnd]\r\n[]\r\nk=1\r\n"},
    {"NamelessHeaderBeforeANamedOneJoinsIt", "[FileBegin]\r\n[]\r\nk=1\r\n[B]\r\nk=2\r\nj=3\r\n[FileEnd]\r\n",
     1, "[FileBegin]\r\n[B]\r\nj=3\r\nk=1\r\n[FileEnd]\r\n"},
    {"LinesOfLfAlone", "[FileBegin]\n[S]\nk=v\n[FileEnd]\n", 1, "[FileBegin]\r\n[S]\r\nk=v\r\n[FileEnd]\r\n"},
    {"BlankLinesAndStrayTextVanish", "[S]\r\n\r\n  \r\njunk\r\nk=v\r\n", 0,
     "[FileBegin]\r\n[S]\r\nk=v\r\n[FileEnd]\r\n"},
    // Order is by the lower-cased names: "_" sorts before "z" although "Z" sorts before "_".
    {"SortedByLowerCasedNames", "[Z]\r\nb=1\r\nA=2\r\n[_]\r\nq=3\r\n", 0,
     "[FileBegin]\r\n[_]\r\nq=3\r\n[Z]\r\nA=2\r\nb=1\r\n[FileEnd]\r\n"},
    {"EntriesAfterFileEnd", "[S]\r\nk=1\r\n[FileEnd]\r\nx=2\r\n", 1,
     "[FileBegin]\r\n[FileEnd]\r\nx=2\r\n[S]\r\nk=1\r\n[FileEnd]\r\n"},
    {"EmptySectionIsNotWritten", "[E]\r\n[S]\r\nk=1\r\n", 0, "[FileBegin]\r\n[S]\r\nk=1\r\n[FileEnd]\r\n"},
    {"NothingButTextEmptiesTheFile", "hello\r\n", 0, ""},
};

class IniText : public testing::TestWithParam<TextCase> {};

TEST_P(IniText, LoadsAndSavesTheExpectedBytes) {
    LoadedIni file(L"text.cfg", GetParam().input, GetParam().result);
    const std::string saved = file.Saved();
    EXPECT_EQ(saved, GetParam().saved);
    // What was written reads back to what was held, so writing it again changes nothing.
    if (saved.empty()) return;
    LoadedIni again(L"again.cfg", saved, 1);
    EXPECT_EQ(again.Saved(), saved);
}

INSTANTIATE_TEST_SUITE_P(Cases, IniText, testing::ValuesIn(kTextCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Files made of lines that the dialect treats in special ways, in random order: whatever the
// first load made of one, the file written from it loads back to exactly that.
TEST(IniText, EveryFileWrittenLoadsBackToWhatWasHeld) {
    const char* const lines[] = {"[A]",   "[b]", "[B]", "[]",  "[FileBegin]", "[FileEnd]", "[fileend]",
                                 "[ ]",   "k=1", "K=2", "j=",  "=x",          "a=b=c",     "[S]=v",
                                 "[x=y]", "x",   "",    "[A]x"};
    const wchar_t* const sections[] = {L"A", L"B", L"", L"FileBegin", L"FileEnd", L" "};
    const wchar_t* const keys[] = {L"k", L"j", L"x", L"a", L"[S]", L"[x", L"[A]x"};
    std::mt19937 random(20);
    for (int n = 0; n < 400; ++n) {
        std::string input;
        for (int count = static_cast<int>(random() % 10); count > 0; --count)
            input += std::string(lines[random() % std::size(lines)]) + "\r\n";
        CIniFile first;
        PutFile(L"random.cfg", input);
        first.SetPath(L"random.cfg", 0);
        if (first.Load() < 0 || !first.Save()) continue;  // nothing read, or nothing to write
        const std::string saved = FileBytes(L"random.cfg").value_or("");
        CIniFile second;
        second.SetPath(L"random.cfg", 0);
        EXPECT_EQ(second.Load(), saved.empty() ? -1 : 1) << input;
        for (const wchar_t* section : sections)
            for (const wchar_t* key : keys)
                EXPECT_EQ(second.GetString(section, key, L"<none>"), first.GetString(section, key, L"<none>"))
                    << input << "\nsaved as\n"
                    << saved << "\n[" << CStringA(section).GetString() << "] " << CStringA(key).GetString();
        first.m_bLoaded = second.m_bLoaded = 0;
    }
    RemovePath(L"random.cfg");
}

TEST(IniText, MissingOrEmptyFileChangesNothing) {
    LoadedIni file(L"reload.cfg", "[S]\r\nk=1\r\n", 0);
    RemovePath(L"reload.cfg");
    EXPECT_EQ(file.ini.Load(), -1);
    PutFile(L"reload.cfg", "");
    EXPECT_EQ(file.ini.Load(), -1);
    EXPECT_EQ(file.ini.GetString(L"S", L"k", L"-"), L"1");
}

TEST(IniRead, FloatsBeyondSinglePrecisionBecomeInfinite) {
    LoadedIni file(L"huge.cfg", "[S]\r\nBig=1e300\r\nSmall=-1e300\r\nMax=3.4e38\r\n", 0);
    EXPECT_EQ(file.ini.GetFloat(L"S", L"Big", 0), HUGE_VALF);
    EXPECT_EQ(file.ini.GetFloat(L"S", L"Small", 0), -HUGE_VALF);
    EXPECT_EQ(file.ini.GetFloat(L"S", L"Max", 0), 3.4e38f);
}

TEST(IniRead, FindsWithoutRegardToCase) {
    LoadedIni file(L"read.cfg",
                   "[SYSPAR]\r\nA=1\r\nb = x y\r\nEmpty=\r\nWord=abc\r\nF=1.500000e+000\r\nG=1.5e+00\r\n", 0);
    CIniFile& ini = file.ini;
    EXPECT_EQ(ini.GetString(L"syspar", L"a", L"-"), L"1");
    EXPECT_EQ(ini.GetString(L"SysPar", L"B", L"-"), L"x y");
    EXPECT_EQ(ini.GetString(L"SYSPAR", L"empty", L"-"), L"");  // present, so not the default
    EXPECT_EQ(ini.GetInt(L"SYSPAR", L"empty", 7), 0);
    EXPECT_EQ(ini.GetInt(L"SYSPAR", L"word", 7), 0);
    EXPECT_EQ(ini.GetInt(L"SYSPAR", L"a", 7), 1);
    EXPECT_EQ(ini.GetFloat(L"SYSPAR", L"f", 0), 1.5f);
    EXPECT_EQ(ini.GetFloat(L"SYSPAR", L"g", 0), 1.5f);
    EXPECT_EQ(ini.GetString(L"SYSPAR", L"missing", L"-"), L"-");
    EXPECT_EQ(ini.GetInt(L"OTHER", L"a", 7), 7);
    EXPECT_EQ(ini.GetFloat(L"OTHER", L"a", 2.5f), 2.5f);
    // Reads create nothing.
    EXPECT_EQ(file.Saved(),
              "[FileBegin]\r\n[SYSPAR]\r\nA=1\r\nb=x "
              "y\r\nEmpty=\r\nF=1.500000e+000\r\nG=1.5e+00\r\nWord=abc\r\n[FileEnd]\r\n");
}

TEST(IniWrite, KeepsTheFirstSpellingAndFormatsNumbers) {
    LoadedIni file(L"write.cfg", "[Sys]\r\nKey=1\r\n", 0);
    CIniFile& ini = file.ini;
    ini.SetString(L"SYS", L"KEY", L"2");
    ini.SetInt(L"sys", L"Count", -42);
    ini.SetFloat(L"New", L"Half", 1.5f);
    ini.SetFloat(L"New", L"Tenth", 0.1f);
    EXPECT_EQ(ini.GetFloat(L"new", L"tenth", 0), 0.1f);
    EXPECT_EQ(file.Saved(),
              "[FileBegin]\r\n[New]\r\nHalf=1.500000e+000\r\nTenth=1.000000e-001\r\n"
              "[Sys]\r\nCount=-42\r\nKey=2\r\n[FileEnd]\r\n");
}

struct EntryCase {
    const wchar_t *section, *key, *value;
};

std::string Label(const EntryCase& c) {
    return CStringA(c.section + CString(L"|") + c.key + L"|" + c.value).GetString();
}

// Texts that the file cannot hold as the one entry they name: a line break anywhere, "=" in a key
// or a section name, "]" in a section name, a key that is empty or begins or ends with a blank.
const EntryCase kRefused[] = {
    {L"DRAWPAR", L"M", L"x\r\n[FileEnd]\r\nA=2"},
    {L"DRAWPAR", L"M", L"x\nA=2"},
    {L"DRAWPAR", L"M", L"x\r"},
    {L"DRAWPAR", L"M\r\nZ", L"1"},
    {L"DRAWPAR", L"Z=9", L"1"},
    {L"DRAWPAR", L"=Z", L"1"},
    {L"DRAWPAR", L"", L"1"},
    {L"DRAWPAR", L" Z", L"1"},
    {L"DRAWPAR", L"Z\t", L"1"},
    {L"DRAW\r\nPAR", L"M", L"1"},
    {L"DRAW\nPAR", L"M", L"1"},
    {L"DRAWPAR]\r\n[X", L"M", L"1"},
    {L"a]b", L"M", L"1"},
    {L"a=b", L"M", L"1"},
};

TEST(IniWrite, RefusesWhatCannotBeHeldAsOneEntry) {
    const std::string_view original = "[FileBegin]\r\n[DRAWPAR]\r\nZ=7\r\n[FileEnd]\r\n";
    for (const EntryCase& c : kRefused) {
        const std::string label = Label(c);
        {
            LoadedIni file(L"refused.cfg", original, 1);
            EXPECT_FALSE(file.ini.SetString(c.section, c.key, c.value)) << label;
            if (CString(c.value) == L"1") {  // the section or the key is what cannot be held
                EXPECT_FALSE(file.ini.SetInt(c.section, c.key, 5)) << label;
                EXPECT_FALSE(file.ini.SetFloat(c.section, c.key, 5.0f)) << label;
            }
            EXPECT_EQ(file.ini.GetString(c.section, c.key, L"<none>"), L"<none>") << label;
            EXPECT_EQ(file.Saved(), original) << label;
        }
        // Not loaded, the call goes to the file at once: it must not reach it either.
        RemovePath(L"profile.cfg");
        CIniFile profile;
        profile.SetPath(L"profile.cfg", 0);
        EXPECT_FALSE(profile.SetString(c.section, c.key, c.value)) << label;
        if (CString(c.value) == L"1") {
            EXPECT_FALSE(profile.SetInt(c.section, c.key, 5)) << label;
        }
        EXPECT_FALSE(FileBytes(L"profile.cfg")) << label;
    }
}

// Texts that look like the dialect's marks but hold as one entry where they stand.
const EntryCase kHeld[] = {
    {L"S", L"k", L"v=w"},
    {L"S", L"k", L"=v"},
    {L"S", L"k", L"[FileEnd]"},
    {L"S", L"[FileEnd]", L""},
    {L"S", L"[k]", L"v"},
    {L"S", L"a b", L"c"},
    {L"[S", L"k", L"v"},
    {L" S ", L"k", L"v"},
    {L"", L"k", L"nameless"},
    {L"FileEnd", L"k", L"end"},
    {L"FileBegin", L"k", L"begin"},
    {L"S", L"k", L""},
};

TEST(IniWrite, WhatIsHeldAsOneEntryReadsBackExactlyAndAloneAtTheNextLoad) {
    const std::string_view neighbours =
        "[FileBegin]\r\n[A]\r\nk=a\r\n[S]\r\nk=s\r\nz=s\r\n[Z]\r\nk=z\r\n[FileEnd]\r\n";
    for (const EntryCase& c : kHeld) {
        const std::string label = Label(c);
        LoadedIni file(L"held.cfg", neighbours, 1);
        EXPECT_TRUE(file.ini.SetString(c.section, c.key, c.value)) << label;
        LoadedIni next(L"next.cfg", file.Saved(), 1);
        EXPECT_EQ(next.ini.GetString(c.section, c.key, L"<none>"), c.value) << label;
        for (const EntryCase& n :
             {EntryCase{L"A", L"k", L"a"}, EntryCase{L"Z", L"k", L"z"}, EntryCase{L"S", L"z", L"s"}})
            EXPECT_EQ(next.ini.GetString(n.section, n.key, L"<none>"), n.value) << label;
        if (CString(c.section) != L"S" || CString(c.key) != L"k") {
            EXPECT_EQ(next.ini.GetString(L"S", L"k", L"<none>"), L"s") << label;
        }
    }
}

TEST(IniFallBack, NotLoadedGoesToTheFileAtOnce) {
    RemovePath(L"profile.cfg");
    {
        CIniFile ini;
        ini.SetPath(L"profile.cfg", 0);
        ini.SetInt(L"S", L"k", 5);
        EXPECT_EQ(FileBytes(L"profile.cfg"), "[S]\r\nk=5\r\n");
        EXPECT_EQ(ini.GetInt(L"s", L"K", 0), 5);
        EXPECT_EQ(ini.GetFloat(L"s", L"k", 0), 5.0f);
        EXPECT_EQ(ini.GetFloat(L"s", L"missing", 2.5f), 2.5f);
        EXPECT_EQ(ini.GetString(L"s", L"missing", L"dflt"), L"dflt");
        ini.SetString(L"S", L"long", CString(L'x', 300));
        EXPECT_EQ(ini.GetString(L"S", L"long", L""), CString(L'x', 255));
        EXPECT_FALSE(ini.Save());
    }
    EXPECT_EQ(FileBytes(L"profile.cfg")->size(), std::string_view("[S]\r\nk=5\r\nlong=\r\n").size() + 300);
    RemovePath(L"profile.cfg");
}

TEST(IniDestructor, NeverWritesTheTwoReadOnlyFiles) {
    const char* original = "[S]\r\nk=1\r\n";
    struct Case {
        const wchar_t* path;
        bool written;
    } cases[] = {
        {L"config\\QrxPar.cfg", false}, {L"config\\KdrCustom.cfg", false}, {L"config\\qrxpar.cfg", true}};
    for (const Case& c : cases) {
        PutFile(c.path, original);
        {
            CIniFile ini(c.path);
            ini.SetString(L"S", L"k", L"2");
        }
        EXPECT_EQ(FileBytes(c.path) != original, c.written) << CStringA(c.path).GetString();
        RemovePath(c.path);
    }
}

TEST(SplitString, TrimsAndDropsEmptyPieces) {
    struct Case {
        const wchar_t *text, *delimiter;
        std::vector<CString> pieces;
    } cases[] = {
        {L" a ; b ;; c ", L";", {L"a", L"b", L"c"}},
        {L";;a;", L";", {L"a"}},
        {L"  abc  ", L";", {L"abc"}},
        {L"   ", L";", {}},
        {L"", L";", {}},
        {L"1   2 3    4", L" ", {L"1", L"2", L"3", L"4"}},
        {L"1\t2 3", L" ", {L"1\t2", L"3"}},
        {L"a\r\n\r\n  \r\nb\r\n", L"\r\n", {L"a", L"b"}},
        {L"k=v=w", L"=", {L"k", L"v", L"w"}},
    };
    for (const Case& c : cases) {
        std::vector<CString> pieces{L"stale"};
        SplitString(pieces, c.text, c.delimiter);
        EXPECT_EQ(pieces, c.pieces) << CStringA(c.text).GetString();
    }
}

}  // namespace
