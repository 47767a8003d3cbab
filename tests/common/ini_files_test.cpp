// The file on disk: recovery from the AutoSave copy, files that cannot be opened, failed saves and
// the system code page.
#include <gmock/gmock.h>

#include "IniFixture.h"
#include "platform/win/UniqueHandle.h"

namespace {

using Bytes = std::optional<std::string_view>;

constexpr std::string_view kComplete = "[FileBegin]\r\n[S]\r\nk=copy\r\n[FileEnd]\r\n";
constexpr std::string_view kIncomplete = "[FileBegin]\r\n[S]\r\nk=copy\r\n";
constexpr std::string_view kDamaged = "[FileBegin]\r\n[S]\r\nk=damaged\r\n";
// Files from which no entry can be read: a stray byte, NUL bytes, a write cut short before its
// first section.
constexpr std::string_view kStrayByte = "x", kNulBytes{"\0\0\0\0", 4}, kCutShort = "[FileBegin]\r\n[S";
const wchar_t kPath[] = L"config\\recover.cfg";
const wchar_t kCopy[] = L"config\\AutoSave\\recover.cfg";

struct RecoveryCase {
    const char* name;
    Bytes file;  // nothing: no file
    Bytes copy;  // nothing: no copy
    const wchar_t* value;
    Bytes fileAfterOpening;  // nothing: still no file
};

// Only a complete copy replaces what the file holds; an incomplete one stands in only for a file
// that holds no entry at all, and then in memory only.
const RecoveryCase kRecoveryCases[] = {
    {"CompleteCopyRepairsADamagedFile", kDamaged, kComplete, L"copy", kComplete},
    {"CompleteCopyReplacesAMissingFile", {}, kComplete, L"copy", kComplete},
    {"IncompleteCopyIsUsedInMemoryOnly", {}, kIncomplete, L"copy", {}},
    {"IncompleteCopyStandsInForAnUnreadableFile", kStrayByte, kIncomplete, L"copy", kStrayByte},
    {"IncompleteCopyLeavesTheDamagedFile", kDamaged, kIncomplete, L"damaged", kDamaged},
    {"StrayByteCopyLeavesTheDamagedFile", kDamaged, kStrayByte, L"damaged", kDamaged},
    {"NulCopyLeavesTheDamagedFile", kDamaged, kNulBytes, L"damaged", kDamaged},
    {"CutShortCopyLeavesTheDamagedFile", kDamaged, kCutShort, L"damaged", kDamaged},
    {"WithoutCopyTheDamagedContentStays", kDamaged, {}, L"damaged", kDamaged},
    {"NeitherGivesTheFallBack", {}, {}, L"none", {}},
};

class IniRecovery : public testing::TestWithParam<RecoveryCase> {
protected:
    void SetUp() override {
        RemovePath(kPath);
        RemovePath(kCopy);
        if (GetParam().file) PutFile(kPath, *GetParam().file);
        if (GetParam().copy) PutFile(kCopy, *GetParam().copy);
    }
    void TearDown() override {
        RemovePath(kPath);
        RemovePath(kCopy);
    }
};

TEST_P(IniRecovery, OpeningByName) {
    const RecoveryCase& c = GetParam();
    {
        CIniFile ini(kPath);
        EXPECT_EQ(ini.GetString(L"S", L"k", L"none"), c.value);
        EXPECT_EQ(FileBytes(kPath), c.fileAfterOpening);
        EXPECT_EQ(ini.m_bLoaded, c.file || c.copy ? 1 : 0);
    }
    // What the object held is written back complete; the copy is never touched.
    EXPECT_EQ(FileBytes(kCopy), c.copy);
    if (c.file || c.copy) {
        EXPECT_THAT(FileBytes(kPath).value_or(""),
                    testing::HasSubstr("k=" + std::string(CStringA(c.value)) + "\r\n[FileEnd]\r\n"));
    } else {
        EXPECT_FALSE(FileBytes(kPath));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, IniRecovery, testing::ValuesIn(kRecoveryCases),
                         [](const auto& info) { return std::string(info.param.name); });

UniqueFile OpenExclusively(const CString& relative) {
    return UniqueFile(CreateFileW(SuiteFolder() + relative, GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
}

TEST(IniLocked, AFileThatCouldNotBeOpenedIsNeverOverwritten) {
    PutFile(kPath, kDamaged);
    PutFile(kCopy, kComplete);
    {
        UniqueFile lock = OpenExclusively(kPath);
        ASSERT_TRUE(lock);
        CIniFile byName(kPath);
        EXPECT_EQ(byName.GetString(L"S", L"k", L"none"), L"copy");

        CIniFile cached;  // as the configuration cache uses it: loaded forced on
        cached.SetPath(SuiteFolder() + kPath, 1);
        EXPECT_EQ(cached.LoadWithAutoSave(), 1);
        cached.m_bLoaded = 1;
        lock.reset();
        RemoveTree(L"Log");
        EXPECT_FALSE(cached.Save());
        EXPECT_FALSE(byName.Save());
        // Not written, and so said, with the reason that it could not be read: a sharing violation.
        EXPECT_THAT(RunLogText(),
                    testing::HasSubstr("save file error,code=32 " +
                                       std::string(CStringA(SuiteFolder() + kPath).GetString())));
    }
    EXPECT_EQ(FileBytes(kPath), kDamaged);
    RemovePath(kPath);
    RemovePath(kCopy);
}

// A save or a repair killed between writing its temporary file and renaming it leaves that file
// beside its target; opening the target clears it, although this one is never saved.
TEST(IniOpening, RemovesAStaleTemporaryOfItsOwn) {
    const CString path = L"config\\QrxPar.cfg", temp = path + L".tmp";
    const CString copyTemp = L"config\\AutoSave\\QrxPar.cfg.tmp";
    for (bool fileExists : {true, false}) {
        if (fileExists) PutFile(path, kComplete);
        PutFile(temp, "[FileBegin]\r\n[S]\r\nk=cut");
        PutFile(copyTemp, "another writer's");
        {
            CIniFile ini(path);
            EXPECT_FALSE(FileBytes(temp)) << fileExists;
        }
        EXPECT_EQ(FileBytes(copyTemp), "another writer's");
        EXPECT_EQ(FileBytes(path), fileExists ? Bytes(kComplete) : Bytes());
        RemovePath(path);
        RemovePath(copyTemp);
    }
}

TEST(IniSave, AFailedSaveLeavesTheOldFileWhole) {
    LoadedIni file(L"failing.cfg", "[S]\r\nk=1\r\n", 0);
    file.ini.SetString(L"S", L"k", L"2");
    RemoveTree(L"Log");
    {
        UniqueFile lock = OpenExclusively(L"failing.cfg");
        ASSERT_TRUE(lock);
        EXPECT_FALSE(file.ini.Save());
    }
    EXPECT_EQ(FileBytes(L"failing.cfg"), "[S]\r\nk=1\r\n");
    // The run log names the file that kept its old content.
    const std::string line = "save file error,code=";
    EXPECT_THAT(RunLogText(), testing::HasSubstr(line));
    EXPECT_THAT(RunLogText(), testing::HasSubstr(CStringA(SuiteFolder() + L"failing.cfg").GetString()));

    // A folder where the file was: the write cannot replace it.
    RemovePath(L"failing.cfg");
    ASSERT_TRUE(CreateDirectoryW(SuiteFolder() + L"failing.cfg", nullptr));
    EXPECT_FALSE(file.ini.Save());
    EXPECT_EQ(GetFileAttributesW(SuiteFolder() + L"failing.cfg") & FILE_ATTRIBUTE_DIRECTORY,
              FILE_ATTRIBUTE_DIRECTORY);
    EXPECT_FALSE(FileBytes(L"failing.cfg.tmp"));  // no temporary file left behind
    RemovePath(L"failing.cfg");
    EXPECT_TRUE(file.ini.Save());
    EXPECT_EQ(FileBytes(L"failing.cfg"), "[FileBegin]\r\n[S]\r\nk=2\r\n[FileEnd]\r\n");
}

TEST(IniCodePage, Western1252) {
    if (GetEnvironmentVariableW(L"DAX_EXPECT_CP936", nullptr, 0)) GTEST_SKIP();
    ASSERT_EQ(GetACP(), 1252u);
    LoadedIni file(L"cp1252.cfg", "[S]\r\nk=caf\xE9\r\n", 0);
    EXPECT_EQ(file.ini.GetString(L"S", L"k", L""), L"caf\u00e9");
    file.ini.SetString(L"S", L"euro", L"\u20ac \u4e2d");  // a character 1252 lacks becomes "?"
    // Others become their plain look-alikes, which would end a key or a header: a full-width "="
    // or "]", an ideographic space at the end of a key.
    EXPECT_FALSE(file.ini.SetString(L"S", L"k\uFF1D", L"1"));
    EXPECT_FALSE(file.ini.SetString(L"S\uFF3D", L"k", L"1"));
    EXPECT_FALSE(file.ini.SetString(L"S", L"k\u3000", L"1"));
    EXPECT_EQ(file.Saved(), "[FileBegin]\r\n[S]\r\neuro=\x80 ?\r\nk=caf\xE9\r\n[FileEnd]\r\n");
}

// Runs in the suite's second start, ini_test_cp936, whose process has the Chinese system code page.
TEST(IniCodePageChinese, Cp936) {
    if (!GetEnvironmentVariableW(L"DAX_EXPECT_CP936", nullptr, 0)) GTEST_SKIP() << "needs the Chinese locale";
    ASSERT_EQ(GetACP(), 936u);
    LoadedIni file(L"cp936.cfg", "[\xD6\xD0]\r\nk=\xCE\xC4\xB1\xBE\r\n", 0);  // [中] k=文本
    EXPECT_EQ(file.ini.GetString(L"\u4e2d", L"K", L""), L"\u6587\u672c");
    file.ini.SetString(L"\u4e2d", L"\u540d", L"\u503c");  // 名=值
    // This code page has the full-width "=" of its own: the key holds it.
    EXPECT_TRUE(file.ini.SetString(L"\u4e2d", L"z\uFF1D", L"1"));
    EXPECT_EQ(file.Saved(),
              "[FileBegin]\r\n[\xD6\xD0]\r\nk=\xCE\xC4\xB1\xBE\r\nz\xA3\xBD=1\r\n\xC3\xFB=\xD6\xB5\r\n"
              "[FileEnd]\r\n");
}

}  // namespace
