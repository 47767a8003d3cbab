// The language tables through the library's exported CLang, with real files in the suite's
// lang folder; the line rules of system-code-page files on their own.
#include <gtest/gtest.h>

#include <thread>

#include "common/Lang.h"
#include "common/LangFile.h"
#include "support/TestFiles.h"

namespace {

// These tests drive the one process-wide CLang through files written into the suite's lang folder,
// then read the texts back by key. LangCurrent works on the table reached without an index,
// LangTables on the tables reached by index, which its fixture empties before each test. Because
// the instance is shared, keys set by one test stay until a load replaces that table, so tests use
// their own keys or load first. The last test calls the parser for code-page lines directly,
// without the instance.
CLang& Lang() { return *CLang::Instance(); }

CString Path(const CString& relative) { return SuiteFolder() + relative; }

int LoadCurrent(const std::wstring& relative) {
    CString path = Path(relative.c_str());
    return Lang().LoadLangIni(path.GetBuffer());
}

// Every language table starts empty: an empty file loaded into each.
class LangTables : public testing::Test {
protected:
    // Loading replaces a table's content, so a list naming the same key-less file once per
    // language clears what earlier tests left behind. List entries are bare file names, looked up
    // in the lang folder.
    void SetUp() override {
        PutUtf16File(L"lang\\empty.ini", L"[ZOVAZA]\r\n");
        CString list;
        for (int i = 0; i < CLang::kLanguageCount; ++i) list += L"empty.ini|";
        ASSERT_EQ(Lang().LoadAllLangIni(list), 0);
    }
};

TEST(LangCurrent, AMissingTextShowsTheLowerCasedKey) {
    EXPECT_STREQ(Lang().GetString(L"IDS_NEVER_LOADED"), L"ids_never_loaded");
    CString key = L"Ids_Set_Later", text = L"Later text";
    // The current table ignores case: the key goes in as "Ids_Set_Later" and is found as
    // "IDS_SET_LATER".
    Lang().SetString(key, text);
    EXPECT_STREQ(Lang().GetString(L"IDS_SET_LATER"), L"Later text");
    EXPECT_STREQ(Lang().GetString(nullptr), L"");
}

TEST(LangCurrent, LoadingFollowsTheLineRules) {
    // 255 characters is the longest key accepted; one more and the line is dropped.
    const std::wstring key255(255, L'K'), key256(256, L'L');
    PutUtf16File(L"lang\\rules.ini",
                 L"[ZOVAZA]\r\n"
                 L"## IDS_COMMENT=hidden\r\n"
                 L"  ## IDS_INDENTED = shown\r\n"
                 L"IDS_TWICE=first\r\n"
                 L"IDS_TWICE=second\r\n"
                 L"  IDS_EQUALS =  a=b=c  \r\n"
                 L"IDS_EMPTY=\r\n"
                 L"x\r\n"
                 L"NO EQUALS SIGN\r\n"
                 L"Ids_Mixed=Mixed Case\r\n" +
                     key255 + L"=longest key\r\n" + key256 + L"=too long\r\n" + L"IDS_LONG=" +
                     std::wstring(3000, L'x') + L"\r\n" + L"IDS_LAST=no line end");
    ASSERT_EQ(LoadCurrent(L"lang\\rules.ini"), 0);
    // A text equal to the lower-cased key means nothing was found, which is also what an empty
    // text gives. Only the first "=" splits a line, and blanks around key and text are trimmed. In
    // the IDS_LONG row, 9 is the length of "IDS_LONG=", so one read of 2046 characters leaves 2037
    // of the 3000 x's.
    struct Case {
        std::wstring key, text;
    } cases[] = {
        {L"IDS_COMMENT", L"ids_comment"},
        {L"## IDS_INDENTED", L"shown"},  // blanks before "##": not a comment
        {L"IDS_TWICE", L"second"},
        {L"IDS_EQUALS", L"a=b=c"},
        {L"IDS_EMPTY", L"ids_empty"},
        {L"IDS_MIXED", L"Mixed Case"},
        {key255, L"longest key"},
        {key256, std::wstring(256, L'l')},
        {L"IDS_LONG", std::wstring(2046 - 9, L'x')},  // a read takes 2046 characters; the rest has no "="
        {L"IDS_LAST", L"no line end"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Lang().GetString(c.key.c_str()).Std(), c.text) << CStringA(c.key.c_str()).GetString();

    // A new load replaces the table; a failed one keeps it.
    PutUtf16File(L"lang\\other.ini", L"[ZOVAZA]\r\nIDS_OTHER=other\r\n");
    ASSERT_EQ(LoadCurrent(L"lang\\other.ini"), 0);
    EXPECT_STREQ(Lang().GetString(L"IDS_TWICE"), L"ids_twice");
    // Both failures, a missing file and a null path, return -1 and must leave IDS_OTHER readable.
    EXPECT_EQ(LoadCurrent(L"lang\\missing.ini"), -1);
    EXPECT_EQ(Lang().LoadLangIni(nullptr), -1);
    EXPECT_STREQ(Lang().GetString(L"IDS_OTHER"), L"other");
}

TEST(LangCurrent, ReadsUtf16WithOrWithoutMarkAndUtf8WithItsMark) {
    const std::wstring body = L"[ZOVAZA]\r\nIDS_ENC=\u4E2D\u6587 caf\u00E9\r\n";
    PutUtf16File(L"lang\\utf16.ini", body);
    // The false leaves out the byte-order mark, so the loader has to recognise UTF-16 from the
    // content alone.
    PutUtf16File(L"lang\\nomark.ini", body, false);
    PutFile(L"lang\\utf8.ini", "\xEF\xBB\xBF[ZOVAZA]\r\nIDS_ENC=\xE4\xB8\xAD\xE6\x96\x87 caf\xC3\xA9\r\n");
    for (const wchar_t* file : {L"lang\\utf16.ini", L"lang\\nomark.ini", L"lang\\utf8.ini"}) {
        // Each load replaces the table, so the text checked next can only come from this file and
        // not from the one before.
        ASSERT_EQ(LoadCurrent(file), 0) << CStringA(file).GetString();
        EXPECT_STREQ(Lang().GetString(L"IDS_ENC"), L"\u4E2D\u6587 caf\u00E9") << CStringA(file).GetString();
    }
}

TEST(LangCurrent, LoadsAFileThatAnotherReaderHoldsOpen) {
    PutUtf16File(L"lang\\held.ini", L"[ZOVAZA]\r\nIDS_HELD=held open\r\n");
    // As an editor holds it: reading and writing, letting others read and write.
    HANDLE held = CreateFileW(Path(L"lang\\held.ini"), GENERIC_READ | GENERIC_WRITE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    // The open handle has write access, so Windows refuses a second open unless that open also
    // shares writing. A loader that shared only reading would fail here.
    EXPECT_EQ(LoadCurrent(L"lang\\held.ini"), 0);
    EXPECT_STREQ(Lang().GetString(L"IDS_HELD"), L"held open");
    CloseHandle(held);
}

TEST_F(LangTables, AListLoadsInOrderSkippingEmptyNamesAndStopsAt18) {
    CString list;
    for (int i = 0; i < 20; ++i) {
        CString name;
        name.Format(L"n%d.ini", i);
        PutUtf16File(L"lang\\" + name, L"[ZOVAZA]\r\nIds_N=" + std::to_wstring(i) + L"\r\n");
        list += name + (i == 0 ? L"||" : L"|");
    }
    ASSERT_EQ(Lang().LoadAllLangIni(list), 0);
    EXPECT_STREQ(Lang().GetString(0, L"IDS_N"), L"0");
    EXPECT_STREQ(Lang().GetString(1, L"IDS_N"), L"1");
    EXPECT_STREQ(Lang().GetString(17, L"IDS_N"), L"17");
    // Keys are upper-cased and looked up as passed; other indexes give the key.
    EXPECT_STREQ(Lang().GetString(0, L"ids_n"), L"ids_n");
    EXPECT_STREQ(Lang().GetString(18, L"IDS_N"), L"IDS_N");
    EXPECT_STREQ(Lang().GetString(-1, L"IDS_N"), L"IDS_N");
    EXPECT_STREQ(Lang().GetString(0, nullptr), L"");

    // A missing file leaves its table as it was.
    ASSERT_EQ(Lang().LoadAllLangIni(L"n5.ini|gone.ini"), 0);
    // The list restarts at table 0, which now holds n5.ini. The missing second file does not make
    // the call fail, and table 1 keeps its earlier text.
    EXPECT_STREQ(Lang().GetString(0, L"IDS_N"), L"5");
    EXPECT_STREQ(Lang().GetString(1, L"IDS_N"), L"1");
}

TEST_F(LangTables, SavingWritesPaddedLinesInKeyOrder) {
    // The pair U+4E02 U+4E04 inside a text is saved as one apostrophe, so this text reaches the
    // file as "it's".
    CString key = L"ABC", text = L"it\u4E02\u4E04s";
    Lang().SetString(3, key, text);
    // At 61 characters this key is wider than the 60-column key field, so it is written whole and
    // without padding.
    CString longKey(L'Z', 61), longText = L"long";
    Lang().SetString(3, longKey, longText);
    EXPECT_STREQ(Lang().GetString(3, L"EMPTY"), L"EMPTY");  // adds the key with an empty text
    CString ignored = L"x";
    // 18 is one past the last table; the call must change nothing, as the saved file confirms.
    Lang().SetString(18, key, ignored);

    RemoveTree(L"saved");
    CreateDirectoryW(Path(L"saved"), nullptr);
    ASSERT_TRUE(Lang().SaveLangIni(3, Path(L"saved")));

    // Keys are padded to 60 columns: 3 + 57 for ABC, 5 + 55 for EMPTY. EMPTY was added last but
    // stands second, since lines follow key order and not the order of insertion.
    const std::wstring expected =
        L"[ZOVAZA]\r\n"
        L"ABC" +
        std::wstring(57, L' ') + L"=    it's\r\n" + L"EMPTY" + std::wstring(55, L' ') + L"=    \r\n" +
        std::wstring(61, L'Z') + L"=    long\r\n";
    std::string bytes = "\xFF\xFE";
    // The comparison is on raw bytes, two per wchar_t on Windows, after the UTF-16 little-endian
    // mark.
    bytes.append(reinterpret_cast<const char*>(expected.data()), expected.size() * 2);
    EXPECT_EQ(FileBytes(L"saved\\lang_fra.ini").value_or("<missing>"), bytes);

    EXPECT_FALSE(Lang().SaveLangIni(18, Path(L"saved")));
    EXPECT_FALSE(Lang().SaveLangIni(-1, Path(L"saved")));
    EXPECT_FALSE(Lang().SaveLangIni(3, Path(L"no such folder")));
}

TEST_F(LangTables, AFailedSaveLeavesTheOldFileWhole) {
    RemoveTree(L"kept");
    PutFile(L"kept\\lang_en.ini", "old content");
    CString key = L"NEW", text = L"text";
    Lang().SetString(2, key, text);
    // Another program holds the file open without sharing it.
    HANDLE held =
        CreateFileW(Path(L"kept\\lang_en.ini"), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    // With share mode 0 the old file cannot be replaced, so the save must fail, keep the old bytes
    // and leave no .tmp file behind.
    EXPECT_FALSE(Lang().SaveLangIni(2, Path(L"kept")));
    CloseHandle(held);
    EXPECT_EQ(FileBytes(L"kept\\lang_en.ini").value_or("<missing>"), "old content");
    EXPECT_EQ(FileBytes(L"kept\\lang_en.ini.tmp").value_or("<missing>"), "<missing>");
    // The same save works once the handle is closed, which shows that only the held file stood in
    // its way.
    EXPECT_TRUE(Lang().SaveLangIni(2, Path(L"kept")));
    EXPECT_NE(FileBytes(L"kept\\lang_en.ini").value_or("<missing>"), "old content");
}

TEST(LangCopy, ACopyOwnsItsTablesAndLock) {
    CString key = L"IDS_COPIED", before = L"before", after = L"after";
    Lang().SetString(key, before);
    // Both ways of copying are checked. If the copy shared tables with the original, it would
    // already read "after" here.
    CLang copy(Lang());
    Lang().SetString(key, after);
    EXPECT_STREQ(copy.GetString(L"IDS_COPIED"), L"before");
    copy = Lang();
    EXPECT_STREQ(copy.GetString(L"IDS_COPIED"), L"after");
}

TEST(LangThreads, LookupsAndChangesFromSeveralThreads) {
    std::vector<std::thread> threads;
    // Each thread counts in its own element, so the counters need no lock; they are read only
    // after the joins.
    std::vector<int> mismatches(4, 0);
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t, &mismatches] {
            for (int i = 0; i < 300; ++i) {
                CString key, text;
                key.Format(L"IDS_T%d_%d", t, i);
                text.Format(L"text %d %d", t, i);
                Lang().SetString(key, text);
                // No other thread writes this key, so any difference means a concurrent insert
                // disturbed the table.
                if (Lang().GetString(key) != text) ++mismatches[t];
            }
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(mismatches, std::vector<int>(4, 0));
}

// Unlike the UTF-16 rules above, where "##" counts only at the very start of a line, here it voids
// the line wherever it stands. Keys come back lower-cased.
TEST(AnsiLangLine, HashesAnywhereMakeAComment) {
    struct Case {
        const char* line;
        bool parsed;
        const wchar_t* key;
        const wchar_t* text;
    } cases[] = {
        {"IDS_A = caf\xE9 \n", true, L"ids_a", L"caf\xE9"},
        {"IDS_B=x=y\n", true, L"ids_b", L"x=y"},
        {"IDS_C=a ## b\n", false, L"", L""},
        {"  ##IDS_D=d\n", false, L"", L""},
        {"no equals\n", false, L"", L""},
    };
    for (const auto& c : cases) {
        CString key, text;
        EXPECT_EQ(ParseAnsiLangLine(c.line, key, text), c.parsed) << c.line;
        // For a rejected line only the return value is checked, not what the outputs hold.
        if (!c.parsed) continue;
        EXPECT_STREQ(key, c.key);
        EXPECT_STREQ(text, c.text);
    }
    // The line has a proper "=", so its 256-character key is the reason for the refusal.
    const std::string longKey = std::string(256, 'k') + "=v";
    CString key, text;
    EXPECT_FALSE(ParseAnsiLangLine(longKey.c_str(), key, text));
}

}  // namespace
