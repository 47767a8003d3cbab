// The main frame's life over real files: what it loads when its window is made, what it writes
// when it goes, and what it empties at shut-down.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "support/ChildProcess.h"
#include "support/CStringPrint.h"
#include "support/MainFrameHost.h"
#include "platform/win/UniqueHandle.h"
#include "support/TestFiles.h"

namespace {

bool IsFolder(const CString& relative) {
    const DWORD attributes = GetFileAttributesW(SuiteFolder() + relative);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// The first start in an empty folder: the defaults, a changed setting and a picture default.
TEST(FrameLifeChild, DISABLED_FirstStartChangesASettingAndAPictureDefault) {
    ASSERT_FALSE(FileBytes(L"config\\ZovAZA.cfg"));
    MainFrameHost host;
    ASSERT_TRUE(host.Open());
    CHostFrame* frame = host.Frame();
    EXPECT_TRUE(IsFolder(L"config"));
    EXPECT_EQ(5, frame->m_nAutoSaveInterval);
    EXPECT_EQ(1, frame->m_bAutoSave);
    ASSERT_TRUE(frame->m_pPenTable && frame->m_pPenList && frame->m_pDefaultPen);
    EXPECT_EQ(256u, frame->m_pPenTable->size());
    EXPECT_EQ(frame->m_fPixelPerMMX, frame->m_fZoom);
    EXPECT_FLOAT_EQ(frame->m_fPixelPerMMX * 0.001f, frame->m_fZoomLow);
    EXPECT_FLOAT_EQ(frame->m_fPixelPerMMX * 2000.0f, frame->m_fZoomHigh);

    frame->m_pParaMgr->m_DrawPar.AutoSaveInterval = 0;
    PICTURE_PAR::SetDefaultBrightness(12.5);
    PICTURE_PAR::SetDefaultInvert(true);
    host.Close();
}

TEST(FrameLifeChild, DISABLED_NextStartFindsThem) {
    EXPECT_EQ(12.5, PICTURE_PAR::m_pDefaultPar.m_fBrightness);
    EXPECT_EQ(1, PICTURE_PAR::m_pDefaultPar.m_bInvert);
    MainFrameHost host;
    ASSERT_TRUE(host.Open());
    EXPECT_EQ(0, host.Frame()->m_nAutoSaveInterval);
    EXPECT_EQ(0, host.Frame()->m_bAutoSave);
}

// The picture defaults are read once per process, so "the next start" is a new process in the
// same folder.
TEST(FrameLife, ASettingAndAPictureDefaultChangedWhileTheFrameLivesAreThereAtTheNextStart) {
    RemoveTree(L"life");
    const std::wstring folder = (SuiteFolder() + L"life\\").GetString();
    const std::wstring exe = CopyExecutableTo(folder);
    ASSERT_FALSE(exe.empty());
    ASSERT_EQ(
        0, RunChildTest(exe, L"FrameLifeChild.DISABLED_FirstStartChangesASettingAndAPictureDefault", folder));
    ASSERT_EQ(0, RunChildTest(exe, L"FrameLifeChild.DISABLED_NextStartFindsThem", folder));
}

// A set that the host renames is still listed under the section it was read from, so the next
// start reads its stored settings again: the new name is lost, as every change to a set is, but
// the set is not replaced by one of built-in values.
TEST(FrameLife, ARenamedParameterSetKeepsItsStoredSettingsAtTheNextStart) {
    const std::string sets =
        "[FileBegin]\r\n[S1]\r\nPARNAME=LaserA\r\nLASERTYPE=5\r\nLEN_WORKSIZE=150\r\n[S2]\r\nPARNAME=S2\r\n"
        "[S3]\r\nPARNAME=S3\r\n[FileEnd]\r\n";
    RemoveTree(L"config");
    PutFile(L"config\\ZovAZA.cfg", "[FileBegin]\r\n[SYSPAR]\r\nPARNAMES=S1;S2;S3\r\n[FileEnd]\r\n");
    PutFile(L"config\\QrxPar.cfg", sets);
    {
        MainFrameHost host;
        ASSERT_TRUE(host.Open());
        std::vector<tagQrxPar>& loaded = host.Frame()->m_pParaMgr->m_vecQrxPars;
        ASSERT_EQ(3u, loaded.size());
        ASSERT_EQ(L"LaserA", loaded[0].PARNAME);
        loaded[0].PARNAME = L"LaserB";
        EXPECT_EQ(&loaded[0], host.Frame()->GetQrxParByParamName(L"laserb"));
    }
    const std::string main = FileBytes(L"config\\ZovAZA.cfg").value_or("");
    EXPECT_NE(std::string::npos, main.find("\r\nPARNAMES=S1;S2;S3\r\n")) << main;
    EXPECT_EQ(sets, FileBytes(L"config\\QrxPar.cfg").value_or(""));

    MainFrameHost next;
    ASSERT_TRUE(next.Open());
    const std::vector<tagQrxPar>& again = next.Frame()->m_pParaMgr->m_vecQrxPars;
    ASSERT_EQ(3u, again.size());
    EXPECT_EQ(L"LaserA", again[0].PARNAME);
    EXPECT_EQ(5, again[0].LASERTYPE);
    EXPECT_EQ(150.0, again[0].LensPar.LEN_WORKSIZE);
    EXPECT_EQ(L"S2", again[1].PARNAME);
    EXPECT_EQ(L"S3", again[2].PARNAME);
}

// The folder of the library's own file, with a trailing backslash.
CString LibraryFolder() {
    wchar_t path[MAX_PATH + 1] = {};
    GetModuleFileNameW(GetModuleHandleW(L"DaxBase.dll"), path, MAX_PATH);
    CString folder(path);
    return folder.Left(folder.ReverseFind(L'\\') + 1);
}

// Starts of a host whose executable stands in apart\app and whose DLLs stand in apart\lib.
TEST(FrameLifeChild, DISABLED_ApartChangesASetting) {
    ASSERT_NE(LibraryFolder().CompareNoCase(SuiteFolder()), 0) << "the library lies beside the executable";
    MainFrameHost host;
    ASSERT_TRUE(host.Open());
    EXPECT_EQ(5, host.Frame()->m_nAutoSaveInterval);
    host.Frame()->m_pParaMgr->m_DrawPar.AutoSaveInterval = 9;
    PICTURE_PAR::SetDefaultBrightness(12.5);
}

TEST(FrameLifeChild, DISABLED_ApartFindsItAndCannotSaveAnother) {
    MainFrameHost host;
    ASSERT_TRUE(host.Open());
    EXPECT_EQ(9, host.Frame()->m_nAutoSaveInterval);
    EXPECT_EQ(12.5, PICTURE_PAR::m_pDefaultPar.m_fBrightness);
    host.Frame()->m_pParaMgr->m_DrawPar.AutoSaveInterval = 3;
    // Held open without sharing, the file cannot be replaced when the frame goes.
    UniqueFile lock(CreateFileW(LibraryFolder() + L"config\\ZovAZA.cfg", GENERIC_READ, 0, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_TRUE(lock);
    host.Close();
}

TEST(FrameLife, ASettingSurvivesTheNextStartWhenTheLibraryLiesApartFromTheExecutable) {
    RemoveTree(L"apart");
    const std::wstring suite = SuiteFolder().GetString();
    const std::wstring exe = CopyExecutableTo(suite + L"apart\\app\\", suite + L"apart\\lib\\");
    ASSERT_FALSE(exe.empty());
    PathInFront path(suite + L"apart\\lib");
    ASSERT_EQ(0, RunChildTest(exe, L"FrameLifeChild.DISABLED_ApartChangesASetting", suite + L"apart\\app"));
    const CString written = L"apart\\lib\\config\\ZovAZA.cfg";
    EXPECT_EQ("9", StoredValue(FileBytes(written).value_or(""), "AutoSaveInterval"));
    EXPECT_FALSE(IsFolder(L"apart\\app\\config"));

    ASSERT_EQ(0, RunChildTest(exe, L"FrameLifeChild.DISABLED_ApartFindsItAndCannotSaveAnother",
                              suite + L"apart\\app"));
    EXPECT_EQ("9", StoredValue(FileBytes(written).value_or(""), "AutoSaveInterval"));
    const std::string log = RunLogText(L"apart\\app\\");
    EXPECT_THAT(log, testing::HasSubstr("save file error"));
    EXPECT_THAT(log, testing::HasSubstr(CStringA(SuiteFolder() + written).GetString())) << log;
    RemoveTree(L"apart");
}

TEST(FrameLife, WithoutAMarkManagerTheWindowIsNotMade) {
    MainFrameHost host;
    EXPECT_FALSE(host.Open(false));
    EXPECT_EQ(nullptr, AfxGetMainWnd());
}

TEST(FrameLife, ShutDownEmptiesTheNamedTreeOfFilesWithoutFollowingALinkOut) {
    RemoveTree(L"wipe");
    RemoveTree(L"outside");
    PutFile(L"wipe\\a.txt", "a");
    PutFile(L"wipe\\sub\\b.txt", "b");
    PutFile(L"wipe\\sub\\deeper\\c.txt", "c");
    PutFile(L"outside\\keep.txt", "keep");
    PutFile(L"outside\\inner\\keep.txt", "keep");
    ASSERT_TRUE(MakeUnixSymlink(L"outside", L"wipe\\sub\\link"));

    MainFrameHost host;
    ASSERT_TRUE(host.Open());
    host.Frame()->m_bRemoveFilesOnExit = true;
    host.Frame()->m_strRemoveFilesFolder = (SuiteFolder() + L"wipe").GetString();
    host.Close();

    for (const wchar_t* gone : {L"wipe\\a.txt", L"wipe\\sub\\b.txt", L"wipe\\sub\\deeper\\c.txt"})
        EXPECT_FALSE(FileBytes(gone)) << gone;
    for (const wchar_t* folder : {L"wipe", L"wipe\\sub", L"wipe\\sub\\deeper"})
        EXPECT_TRUE(IsFolder(folder)) << folder;
    EXPECT_EQ("keep", FileBytes(L"outside\\keep.txt").value_or(""));
    EXPECT_EQ("keep", FileBytes(L"outside\\inner\\keep.txt").value_or(""));
    RemoveTree(L"wipe");
}

}  // namespace
