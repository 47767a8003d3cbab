// The configuration files as the application shares them: one object per file in the mark
// manager's cache, repaired from AutoSave copies, written back once, and the files that the
// library only reads left byte for byte as they were.
#include <gmock/gmock.h>

#include <cstdio>
#include <memory>

#include "ConfigSession.h"

#include <dpapi.h>
#include "platform/win/UniqueHandle.h"

namespace {

class ConfigFiles : public testing::Test {
protected:
    void SetUp() override {
        FreshConfigFolder();
        RemoveTree(L"elsewhere");
    }
};

TEST_F(ConfigFiles, OneObjectPerPathWhateverTheLetterCase) {
    CBaseMarkMgr marks;
    CIniFile& main = marks.InstanceOfIni(kMainFile, 0);
    EXPECT_EQ(&marks.InstanceOfIni(L"CONFIG\\zovaza.CFG", 0), &main);
    EXPECT_EQ(&marks.InstanceOfIni(SuiteFolder() + L"Config\\ZovAZA.cfg", 1), &main);
    // Another spelling of the same file is another object.
    EXPECT_NE(&marks.InstanceOfIni(L"config/ZovAZA.cfg", 0), &main);
    // A full path passed as relative still gets the library's folder in front.
    CIniFile& odd = marks.InstanceOfIni(SuiteFolder() + L"config\\ZovAZA.cfg", 0);
    EXPECT_NE(&odd, &main);
    EXPECT_EQ(odd.GetInt(L"SYSPAR", L"LANGTYPE", 77), 77);
}

TEST_F(ConfigFiles, ADamagedMainFileIsRepairedFromItsAutoSaveCopy) {
    const std::string copy = Complete("[SYSPAR]\r\nLANGTYPE=5\r\n");
    PutFile(kMainFile, "[FileBegin]\r\n[SYSPAR]\r\nLANGTYPE=1\r\n");  // a write that stopped part-way
    PutFile(L"config\\AutoSave\\ZovAZA.cfg", copy);
    CBaseMarkMgr marks;
    CParaMgr params;
    LoadAll(marks, params);
    EXPECT_EQ(FileBytes(kMainFile).value_or(""), copy);  // before anything else reads it
    EXPECT_EQ(params.LANGTYPE, 5);
}

// A copy that is not complete never takes the place of what a damaged main file still holds,
// neither at the start nor in the file written at the end.
TEST_F(ConfigFiles, ADamagedMainFileOutlivesACopyThatIsNotComplete) {
    const std::string damaged = "[FileBegin]\r\n[HOST]\r\nA=1\r\nB=2\r\nC=3\r\nD=4\r\n";
    const std::string_view copies[] = {
        "x", {"\0\0\0", 3}, "[FileBegin]\r\n[HO", "[FileBegin]\r\n[HOST]\r\nA=9\r\n"};
    for (std::string_view copy : copies) {
        FreshConfigFolder();
        PutFile(kMainFile, damaged);
        PutFile(L"config\\AutoSave\\ZovAZA.cfg", copy);
        {
            CBaseMarkMgr marks;
            CIniFile& main = marks.InstanceOfIni(kMainFile, 0);
            EXPECT_EQ(main.GetInt(L"HOST", L"A", 0), 1) << copy;
            EXPECT_EQ(main.GetInt(L"HOST", L"D", 0), 4) << copy;
            EXPECT_EQ(FileBytes(kMainFile), damaged) << copy;
        }
        EXPECT_EQ(FileBytes(kMainFile), Complete("[HOST]\r\nA=1\r\nB=2\r\nC=3\r\nD=4\r\n")) << copy;
    }
}

TEST_F(ConfigFiles, EntriesUnderFileBeginSurviveTwoSessions) {
    const std::string file = "[FileBegin]\r\nHOSTKEY=1\r\n[DRAWPAR]\r\nA=1\r\n[FileEnd]\r\n";
    PutFile(kMainFile, file);
    for (int session = 1; session <= 2; ++session) {
        CBaseMarkMgr marks;
        CIniFile& main = marks.InstanceOfIni(kMainFile, 0);
        EXPECT_EQ(main.GetInt(L"FileBegin", L"HOSTKEY", 0), 1) << "session " << session;
        EXPECT_EQ(main.GetInt(L"DRAWPAR", L"A", 0), 1) << "session " << session;
    }
    EXPECT_EQ(FileBytes(kMainFile), file);
}

// A save killed between writing its temporary file and renaming it leaves the temporary behind.
// The set and custom files are never saved, so only the start can clear theirs.
// A nameless section (here from a header without a name at the end) keeps its entries to itself
// through two sessions, and so do its neighbours.
TEST_F(ConfigFiles, ANamelessSectionLeavesItsNeighbourAloneThroughTwoSessions) {
    PutFile(kMainFile, "[FileBegin]\r\n[B]\r\nk=2\r\n[]\r\nk=1\r\n");
    for (int session = 1; session <= 3; ++session) {
        CBaseMarkMgr marks;
        CIniFile& main = marks.InstanceOfIni(kMainFile, 0);
        EXPECT_EQ(main.GetInt(L"B", L"k", 0), 2) << "session " << session;
        EXPECT_EQ(main.GetInt(L"", L"k", 0), 1) << "session " << session;
    }
}

// A text typed by an operator may hold line breaks; one Set must not write other entries.
TEST_F(ConfigFiles, ASetThatCannotBeHeldAsOneEntryChangesNothingAtTheNextStart) {
    PutFile(kMainFile, Complete("[DRAWPAR]\r\nZ=7\r\n"));
    {
        CBaseMarkMgr marks;
        CIniFile& main = marks.InstanceOfIni(kMainFile, 0);
        main.SetString(L"DRAWPAR", L"M", L"x\r\n[FileEnd]\r\nA=2");
        main.SetString(L"DRAWPAR", L"Z=1\r\nY", L"3");
    }
    CBaseMarkMgr marks;
    CIniFile& main = marks.InstanceOfIni(kMainFile, 0);
    EXPECT_EQ(main.GetInt(L"DRAWPAR", L"Z", 0), 7);
    EXPECT_EQ(main.GetString(L"DRAWPAR", L"M", L"<none>"), L"<none>");
    EXPECT_EQ(main.GetString(L"FileEnd", L"A", L"<none>"), L"<none>");
    EXPECT_EQ(FileBytes(kMainFile), Complete("[DRAWPAR]\r\nZ=7\r\n"));
}

TEST_F(ConfigFiles, StaleTemporariesGoAtTheStart) {
    const std::string sets = Complete("[Laser1]\r\nPARNAME=Fiber\r\n");
    PutFile(kMainFile, Complete("[SYSPAR]\r\nPARNAMES=Laser1\r\n"));
    PutFile(kQrxFile, sets);
    const CString temps[] = {CString(kMainFile) + L".tmp", CString(kQrxFile) + L".tmp",
                             CString(kCustomFile) + L".tmp"};
    for (const CString& temp : temps) PutFile(temp, "[FileBegin]\r\n[SYSPAR]\r\nLANG");
    RunSession([&](CParaMgr&) {
        for (const CString& temp : temps) EXPECT_FALSE(FileBytes(temp)) << CStringA(temp).GetString();
    });
    for (const CString& temp : temps) EXPECT_FALSE(FileBytes(temp)) << CStringA(temp).GetString();
    EXPECT_EQ(FileBytes(kQrxFile), sets);
}

TEST_F(ConfigFiles, AFileThatCouldNotBeOpenedIsNeverOverwritten) {
    const std::string original = Complete("[SYSPAR]\r\nLANGTYPE=3\r\n");
    PutFile(kMainFile, original);
    PutFile(L"config\\AutoSave\\ZovAZA.cfg", Complete("[SYSPAR]\r\nLANGTYPE=4\r\n"));
    {
        CBaseMarkMgr marks;
        CParaMgr params;
        {
            UniqueFile lock(CreateFileW(SuiteFolder() + kMainFile, GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                        OPEN_EXISTING, 0, nullptr));
            ASSERT_TRUE(lock);
            LoadAll(marks, params);
        }
        params.SaveConfig(&marks.InstanceOfIni(kMainFile, 0));
    }
    EXPECT_EQ(FileBytes(kMainFile).value_or(""), original);
}

TEST_F(ConfigFiles, CopiesOfAManagerWriteEachFileOnceWhenTheLastGoes) {
    auto first = std::make_unique<CBaseMarkMgr>();
    first->InstanceOfIni(kMainFile, 0).SetInt(L"SYSPAR", L"LANGTYPE", 1);
    auto copy = std::make_unique<CBaseMarkMgr>(*first);
    auto assigned = std::make_unique<CBaseMarkMgr>();
    assigned->InstanceOfIni(L"config\\Other.cfg", 0).SetInt(L"X", L"Y", 2);
    *assigned = *first;  // its own file has no other holder and is written now
    EXPECT_EQ(FileBytes(L"config\\Other.cfg").value_or(""), Complete("[X]\r\nY=2\r\n"));
    RemovePath(L"config\\Other.cfg");
    EXPECT_EQ(&assigned->InstanceOfIni(kMainFile, 0), &copy->InstanceOfIni(kMainFile, 0));

    first.reset();
    copy->InstanceOfIni(kMainFile, 0).SetInt(L"SYSPAR", L"LANGTYPE", 2);
    copy.reset();
    EXPECT_FALSE(FileBytes(kMainFile)) << "written while another manager still holds it";
    assigned.reset();
    EXPECT_EQ(FileBytes(kMainFile).value_or(""), Complete("[SYSPAR]\r\nLANGTYPE=2\r\n"));
    EXPECT_FALSE(FileBytes(L"config\\Other.cfg")) << "written twice";
}

// The set file and the correction file it names, and the custom file: read, never written.
TEST_F(ConfigFiles, FilesThatAreOnlyReadStayByteForByte) {
    const std::string sets = Complete(
        "[Laser1]\r\nPARNAME=Fiber\r\nLEN_ENABLECORFILE=1\r\nCOR_FILENAME=config\\lens.cor\r\nLASERTYPE="
        "4\r\n");
    const std::string correction = "[CalCoefs]\r\nValSize=50\r\n[Cal3]\r\nPNT0=1 2 3 4\r\n[FileEnd]\r\n";
    const std::string custom = Complete(
        "[CUSTOMPAR]\r\nCOMPANY=Acme Marking\r\nPHONE=555-0100\r\nURL=x.example\r\n"
        "USINGFILEPASSWORD=1\r\nFILEPASSWORD=open sesame\r\n");
    PutFile(kMainFile, Complete("[SYSPAR]\r\nPARNAMES=Laser1\r\n"));
    PutFile(kQrxFile, sets);
    PutFile(L"config\\lens.cor", correction);
    PutFile(kCustomFile, custom);
    RunSession([](CParaMgr& p) {
        ASSERT_EQ(p.m_vecQrxPars.size(), 1u);
        EXPECT_EQ(p.m_vecQrxPars[0].PARNAME, L"Fiber");
        EXPECT_EQ(p.m_vecQrxPars[0].LASERTYPE, 4);
        EXPECT_EQ(p.m_vecQrxPars[0].LensPar.ValSize, 50);
        EXPECT_EQ(p.COMPANY, L"Acme Marking");
        EXPECT_EQ(p.PHONE, L"555-0100");
        EXPECT_EQ(p.URL, L"x.example");
        EXPECT_EQ(p.USINGFILEPASSWORD, 1);
        EXPECT_EQ(p.FILEPASSWORD, L"open sesame");  // as older files hold it, in the clear
        // Changes in memory do not reach those files either.
        p.m_vecQrxPars[0].LASERTYPE = 9;
    });
    EXPECT_EQ(FileBytes(kQrxFile).value_or(""), sets);
    EXPECT_EQ(FileBytes(L"config\\lens.cor").value_or(""), correction);
    EXPECT_EQ(FileBytes(kCustomFile).value_or(""), custom);
    // The set is listed under the section it came from, not under its own name.
    EXPECT_EQ(StoredValue(FileBytes(kMainFile).value_or(""), "PARNAMES"), "Laser1");
}

// Pieces are trimmed, empty ones dropped, duplicates kept. A set stays listed under the section it
// came from, renamed or not, so that its stored settings are read again; one the host added is
// listed by its name.
TEST_F(ConfigFiles, ParameterSetNamesSurviveTheNextStart) {
    PutFile(kMainFile, Complete("[SYSPAR]\r\nPARNAMES= a ;  ;b;a ;Laser1;c\r\n"));
    PutFile(kQrxFile, Complete("[a]\r\nPARNAME=Alpha\r\n[b]\r\nPARNAME=Beta\r\n[c]\r\nPARNAME=c\r\n[Laser1]"
                               "\r\nLASERTYPE=3\r\n"));
    RunSession([](CParaMgr& p) {
        std::vector<CString> names;
        for (const tagQrxPar& par : p.m_vecQrxPars) names.push_back(par.PARNAME);
        EXPECT_THAT(names, testing::ElementsAre(L"Alpha", L"Beta", L"Alpha", L"default", L"c"));
        EXPECT_EQ(p.m_vecQrxPars[3].LASERTYPE, 3);
        EXPECT_EQ(p.FindQrxPar(L"DEFAULT"), &p.m_vecQrxPars[3]);
        EXPECT_EQ(p.FindQrxParIdx(L"beta"), 1);
        EXPECT_EQ(p.FindQrxPar(L"none"), &p.m_vecQrxPars[0]);
        EXPECT_EQ(p.FindQrxParIdx(L"none"), 0);
        EXPECT_EQ(p.FindQrxParIdx(L" Beta"), 0);  // the whole text, untrimmed
        p.m_vecQrxPars[4].PARNAME = L"Renamed";
        tagQrxPar added;
        added.PARNAME = L"Added";
        p.m_vecQrxPars.push_back(added);
    });
    EXPECT_EQ(StoredValue(FileBytes(kMainFile).value_or(""), "PARNAMES"), "a;b;a;Laser1;c;Added");
}

std::string Hex(const BYTE* bytes, DWORD size) {
    std::string text;
    for (DWORD i = 0; i < size; ++i) {
        char pair[3];
        snprintf(pair, sizeof pair, "%02X", bytes[i]);
        text += pair;
    }
    return text;
}

TEST_F(ConfigFiles, AProtectedPasswordIsReadAndNeverLogged) {
    const wchar_t secret[] = L"Kx9-unlogged";
    DATA_BLOB in{static_cast<DWORD>(sizeof secret - sizeof(wchar_t)),
                 reinterpret_cast<BYTE*>(const_cast<wchar_t*>(secret))},
        out{};
    ASSERT_TRUE(CryptProtectData(&in, nullptr, nullptr, nullptr, nullptr, 0, &out));
    UniqueLocalMemory owner(out.pbData);
    PutFile(kCustomFile,
            Complete("[CUSTOMPAR]\r\nFILEPASSWORD=DPAPI:" + Hex(out.pbData, out.cbData) + "\r\n"));
    RemoveTree(L"Log");
    RunSession([&](CParaMgr& p) { EXPECT_EQ(p.FILEPASSWORD, secret); });
    // Whatever the run log wrote during the session holds no trace of the password.
    WIN32_FIND_DATAW day;
    UniqueFind days(FindFirstFileW(SuiteFolder() + L"Log\\*", &day));
    ASSERT_TRUE(days);
    do {
        const std::string log = FileBytes(CString(L"Log\\") + day.cFileName + L"\\run.log").value_or("");
        EXPECT_EQ(log.find("Kx9"), std::string::npos);
    } while (FindNextFileW(days.get(), &day));
}

TEST_F(ConfigFiles, ProtectedTextOpensOnlyThroughTheSystem) {
    const CString stored = ProtectText(L"pass=word;[x]");
    ASSERT_EQ(stored.Left(6), L"DPAPI:");
    EXPECT_EQ(stored.Find(L"pass"), -1);
    std::string bytes;
    for (int i = 6; i + 1 < stored.GetLength(); i += 2)
        bytes += static_cast<char>(wcstol(CString(stored.Mid(i, 2)), nullptr, 16));
    DATA_BLOB in{static_cast<DWORD>(bytes.size()), reinterpret_cast<BYTE*>(bytes.data())}, out{};
    ASSERT_TRUE(CryptUnprotectData(&in, nullptr, nullptr, nullptr, nullptr, 0, &out));
    UniqueLocalMemory owner(out.pbData);
    EXPECT_EQ(CString(reinterpret_cast<wchar_t*>(out.pbData), static_cast<int>(out.cbData / 2)),
              L"pass=word;[x]");
    // Text that is not in the protected form, or is damaged, is taken as it stands.
    EXPECT_EQ(ReadProtectedText(stored), L"pass=word;[x]");
    for (const wchar_t* asIs : {L"plain", L"DPAPI:", L"DPAPI:ABC", L"DPAPI:ZZ", L"DPAPI:00112233"})
        EXPECT_EQ(ReadProtectedText(asIs), asIs);
}

}  // namespace
