// The application settings of [SYSPAR] and [DRAWPAR]: defaults, a fixture of other values, the
// narrowing rules and what is written back, all through real files in the suite's folder.
#include <gmock/gmock.h>

#include <cmath>

#include "ConfigSession.h"

namespace {

// One row drives both directions: the value after loading and the text after shut-down, once with
// no stored key and once with `stored`. The field is read as double, which holds 32-bit integers
// and floats exactly, so == works for all rows.
struct NumericKey {
    const char* section;
    const char* key;
    double (*field)(const CParaMgr&);
    double byDefault;
    const char* defaultText;  // written at shut-down when nothing was stored
    const char* stored;
    double fromFile;
    const char* written;  // written at shut-down after loading `stored`
};

// #name makes the key text from the member's name, so a row fits only where both are spelled
// alike. The lambdas capture nothing and therefore convert to the plain function pointer in
// NumericKey.
#define SYS(name) "SYSPAR", #name, [](const CParaMgr& p) -> double { return p.name; }
#define DRAW(name) "DRAWPAR", #name, [](const CParaMgr& p) -> double { return p.m_DrawPar.name; }

// Rows where the three texts differ show a rule. GridPlex=0 and AlignHSpace=-2 are raised to
// 0.001. ShowGrid=5 and SnapObject=-3 stay 5 and -3 in memory but are written as 1.
// StardardTextHeight=2.7 loses its fraction and becomes 2. RGBGRID=-1 wraps to 4294967295, and the
// text abc reads as 0. Fractional settings are written with six decimals and a three-digit
// exponent. Long decimals such as 0.10000000149011612 are the nearest float widened to double, as
// an exact comparison needs.
const NumericKey kKeys[] = {
    {SYS(IOMarkAct), 1, "1", "0", 0, "0"},
    {SYS(LANGTYPE), 0, "0", "2", 2, "2"},
    {SYS(UITYPE), 1, "1", "3", 3, "3"},
    {SYS(COLOR_R), 240, "240", "12", 12, "12"},
    {SYS(COLOR_G), 240, "240", "34", 34, "34"},
    {SYS(COLOR_B), 240, "240", "56", 56, "56"},
    {SYS(REDLIGHTTEST), 1, "1", "0", 0, "0"},
    {SYS(RECONNMARK), 0, "0", "1", 1, "1"},
    {SYS(AUTOASS), 1, "1", "0", 0, "0"},
    {SYS(MAXDEVCOUNT), 8, "8", "1", 1, "1"},
    {SYS(MarkDuplicate), 0, "0", "1", 1, "1"},
    {SYS(OPENNEWWHENLAUNCH), 1, "1", "0", 0, "0"},
    {SYS(EXITWHENMARKFINISHED), 0, "0", "1", 1, "1"},
    {SYS(OUTPUTMASK), 3, "3", "5", 5, "5"},
    {SYS(INPUTMASK), 3, "3", "6", 6, "6"},
    {SYS(SINGLEFILEMODE), 0, "0", "1", 1, "1"},
    {SYS(INITCARDONLINE), 1, "1", "0", 0, "0"},
    {SYS(ILOGLEVEL), 2, "2", "7", 7, "7"},
    {SYS(ILOGLEAVEDAY), 4, "4", "9", 9, "9"},
    {DRAW(RGBBACKGROUND), 16777215, "16777215", "255", 255, "255"},
    {DRAW(RGBWORKSPACE), 0, "0", "65280", 65280, "65280"},
    {DRAW(RGBGRID), 14606046, "14606046", "-1", 4294967295.0, "4294967295"},
    {DRAW(RGBCENTERLINE), 1310720, "1310720", "abc", 0, "0"},
    {DRAW(RGBGUIDESLINE), 1310720, "1310720", "4294967297", 1, "1"},  // the low 32 bits
    {DRAW(SmoothRatio), 0.0010000000474974513, "1.000000e-003", "0.1", 0.10000000149011612, "1.000000e-001"},
    {DRAW(PasteOx), 5, "5.000000e+000", "1.5", 1.5, "1.500000e+000"},
    {DRAW(PasteOy), 2, "2.000000e+000", "2.5", 2.5, "2.500000e+000"},
    {DRAW(PasteDx), 5, "5.000000e+000", "3.5", 3.5, "3.500000e+000"},
    {DRAW(PasteDy), 2, "2.000000e+000", "4.5", 4.5, "4.500000e+000"},
    {DRAW(GridPlex), 10, "1.000000e+001", "0", 0.0010000000474974513, "1.000000e-003"},
    {DRAW(EnableAlignHSpace), 0, "0", "1", 1, "1"},
    {DRAW(AlignHSpace), 10, "1.000000e+001", "-2", 0.0010000000474974513, "1.000000e-003"},
    {DRAW(EnableAlignVSpace), 0, "0", "1", 1, "1"},
    {DRAW(AlignVSpace), 10, "1.000000e+001", "0.5", 0.5, "5.000000e-001"},
    {DRAW(AutoSaveInterval), 5, "5", "7", 7, "7"},
    {DRAW(RoundWk), 0, "0", "1", 1, "1"},
    {DRAW(ShowWk), 1, "1", "0", 0, "0"},
    {DRAW(ShowCrossLine), 1, "1", "0", 0, "0"},
    {DRAW(ShowNoneShape), 0, "0", "1", 1, "1"},
    {DRAW(WkX), -50, "-50", "-60", -60, "-60"},
    {DRAW(WkY), -50, "-50", "-70", -70, "-70"},
    {DRAW(WkWidth), 100, "100", "120", 120, "120"},
    {DRAW(WkHeight), 100, "100", "140", 140, "140"},
    {DRAW(NudgeDistance), 0.10000000149011612, "1.000000e-001", "0.25", 0.25, "2.500000e-001"},
    {DRAW(BigNudgeScale), 10, "1.000000e+001", "20", 20, "2.000000e+001"},
    {DRAW(Rotate), 15, "1.500000e+001", "30", 30, "3.000000e+001"},
    {DRAW(Origin), 0, "0", "4", 4, "4"},
    {DRAW(MoveRotateX), 0, "0.000000e+000", "1.25", 1.25, "1.250000e+000"},
    {DRAW(MoveRotateY), 0, "0.000000e+000", "-1.25", -1.25, "-1.250000e+000"},
    {DRAW(Scale), 5, "5.000000e+000", "8", 8, "8.000000e+000"},
    {DRAW(ShowRuler), 1, "1", "0", 0, "0"},
    {DRAW(ShowGrid), 1, "1", "5", 5, "1"},
    {DRAW(ShowGuideLine), 1, "1", "0", 0, "0"},
    {DRAW(ShowArrow), 0, "0", "1", 0, "0"},  // never read
    {DRAW(SnapObject), 0, "0", "-3", -3, "1"},
    {DRAW(SnapGrid), 0, "0", "1", 1, "1"},
    {DRAW(SnapGuideline), 0, "0", "2", 2, "1"},
    {DRAW(PicLinePerMM), 16, "16", "20", 20, "20"},
    {DRAW(SelectACC), 1, "1.000000e+000", "0.75", 0.75, "7.500000e-001"},
    {DRAW(StardardTextHeight), 0, "0.000000e+000", "2.7", 2, "2.000000e+000"},
};

#undef SYS
#undef DRAW

// This list and the file list below each hold 18 entries in the same order, divided by |: the
// third is English here and lang_en.ini there. An entry added to one needs its partner at the same
// place in the other.
const char kLanguageList[] =
    "Chinese(Simplified)-简体中文|Chinese(Traditional)-繁体中文|English(US)-English|French(FRA)-Le français|"
    "Korean(KOR)-한국어|Japanese(JPN)-日本語|Arabic(UAE)|Russian(RUS)-русский|Portuguese(POR)-Português|"
    "Thail(THA)-ไทย|spanish(ESP)-Espanol|Vietnamese(VIE)-Tiếng việt nam|German(GER)-Deutsche|"
    "Farsi(FAR)-فارسی|Turkish(TUR)-Türk dili|Czech(CZ)-Česko|Italian(ITAL)-Italiano|Poland(PL)-Polski";
const wchar_t kLanguageFiles[] =
    L"lang_chs.ini|lang_cht.ini|lang_en.ini|lang_fra.ini|lang_kor.ini|lang_jpn.ini|lang_uae.ini|lang_rus.ini|"
    L"lang_por.ini|lang_tha.ini|lang_esp.ini|lang_vie.ini|lang_ger.ini|lang_far.ini|lang_tur.ini|lang_cz.ini|"
    L"lang_ital.ini|lang_pl.ini";

CString Utf8(const char* text) {
    CString wide;
    // With length -1 the count includes the terminating zero, so n is one more than the number of
    // characters; an empty text gives 1.
    const int n = MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0);
    // The buffer is set to n - 1 characters, and the terminator written as the n-th lands in the
    // place CString reserves for it.
    MultiByteToWideChar(CP_UTF8, 0, text, -1, wide.GetBufferSetLength(n - 1), n);
    return wide;
}

// The fixture's sections, each with every key of kKeys that belongs to it.
std::string FixtureSections() {
    // The first header with its line end is 10 characters long. A test below cuts off exactly
    // these to continue a [SYSPAR] section it has opened itself, so the order of the two sections
    // and this text must stay.
    std::string sys = "[SYSPAR]\r\n", draw = "[DRAWPAR]\r\n";
    for (const NumericKey& k : kKeys)
        (std::string(k.section) == "SYSPAR" ? sys : draw) += std::string(k.key) + "=" + k.stored + "\r\n";
    return sys + draw;
}

class Settings : public testing::Test {
protected:
    // Shut-down writes the main file, so without a fresh folder the settings of one test would be
    // the input of the next.
    void SetUp() override { FreshConfigFolder(); }
};

TEST_F(Settings, NoFilesGiveEveryDefaultAndShutDownWritesThem) {
    // The check runs while the session is open, after loading and before shut-down. What shut-down
    // writes can therefore be examined only once RunSession has returned.
    RunSession([&](CParaMgr& p) {
        for (const NumericKey& k : kKeys) EXPECT_EQ(k.field(p), k.byDefault) << k.key;
        EXPECT_STREQ(p.ENTRY, L"");
        EXPECT_STREQ(p.TOOLBAR, L"11111111");
        EXPECT_EQ(p.LANGLIST, Utf8(kLanguageList));
        // The length counts UTF-16 units, not the bytes of the UTF-8 literal, and would expose a
        // list damaged in the conversion.
        EXPECT_EQ(p.LANGLIST.GetLength(), 372);
        EXPECT_EQ(p.LANGFILELIST, kLanguageFiles);
        EXPECT_EQ(p.LANGFILEPATH, L"\\lang\\lang_chs.ini");
        EXPECT_EQ(p.PARNAMES, L"default");
        EXPECT_EQ(p.EXEATSTART, L"");
        EXPECT_EQ(p.EXEATEXIT, L"");
        // The default PARNAMES alone is enough for one set called default, although no file with
        // sets exists.
        ASSERT_EQ(p.m_vecQrxPars.size(), 1u);
        EXPECT_EQ(p.m_vecQrxPars[0].PARNAME, L"default");
        EXPECT_EQ(p.FILEPASSWORD, L"");
        EXPECT_EQ(p.USINGFILEPASSWORD, 0);
        EXPECT_EQ(p.COMPANY + p.PHONE + p.URL, L"");
    });
    // A missing file becomes an empty text, so the lookups below report failures instead of
    // reading an empty optional.
    const std::string file = FileBytes(kMainFile).value_or("");
    for (const NumericKey& k : kKeys) EXPECT_EQ(StoredValue(file, k.key), k.defaultText) << k.key;
    EXPECT_EQ(StoredValue(file, "PARNAMES"), "default");
    EXPECT_EQ(StoredValue(file, "TOOLBAR"), "11111111");
    EXPECT_EQ(StoredValue(file, "ENTRY"), "");
    // The opening line takes 13 characters with its line end and [DRAWPAR] takes 9, which makes
    // 22: the drawing section is written first.
    EXPECT_EQ(file.substr(0, 22), "[FileBegin]\r\n[DRAWPAR]");
    // The only files that are ever written.
    EXPECT_FALSE(FileBytes(kQrxFile));
    EXPECT_FALSE(FileBytes(kCustomFile));
}

TEST_F(Settings, AFixtureReachesEveryFieldAndIsWrittenBackByTheRules) {
    // Both texts are longer than their fields, which keep 63 and 99 characters.
    const std::string entry(70, 'e'), toolbar(120, 't');
    // The text keys open [SYSPAR] by hand. substr(10) drops the fixture's own header, so its
    // numeric keys follow in the same section instead of starting a second one.
    PutFile(kMainFile,
            Complete("[SYSPAR]\r\nENTRY=" + entry + "\r\nTOOLBAR=" + toolbar +
                     "\r\nLANGLIST=edited\r\nLANGFILELIST=a.ini|b.ini\r\nLANGFILEPATH=\\lang\\lang_en.ini\r\n"
                     "EXEATSTART=start.exe\r\nEXEATEXIT=exit.exe\r\nPARNAMES=\r\n" +
                     FixtureSections().substr(10)));
    RunSession([&](CParaMgr& p) {
        for (const NumericKey& k : kKeys) EXPECT_EQ(k.field(p), k.fromFile) << k.key;
        EXPECT_EQ(CString(p.ENTRY), CString(entry.substr(0, 63).c_str()));  // cut to the array
        EXPECT_EQ(CString(p.TOOLBAR), CString(toolbar.substr(0, 99).c_str()));
        EXPECT_EQ(p.LANGLIST, Utf8(kLanguageList));  // the file's own list is ignored
        EXPECT_EQ(p.LANGFILELIST, L"a.ini|b.ini");
        EXPECT_EQ(p.LANGFILEPATH, L"\\lang\\lang_en.ini");
        EXPECT_EQ(p.EXEATSTART, L"start.exe");
        EXPECT_EQ(p.EXEATEXIT, L"exit.exe");
        // PARNAMES is present but empty, which means no sets at all; the default name stands in
        // only when the key is absent.
        EXPECT_TRUE(p.m_vecQrxPars.empty());
        EXPECT_EQ(p.FindQrxPar(L"default"), nullptr);
        // Index 0 is also the answer when nothing is found, so it does not prove that a set
        // exists. Check that m_vecQrxPars is not empty before using it as an index.
        EXPECT_EQ(p.FindQrxParIdx(L"default"), 0);
    });
    const std::string file = FileBytes(kMainFile).value_or("");
    for (const NumericKey& k : kKeys) EXPECT_EQ(StoredValue(file, k.key), k.written) << k.key;
    // The cut text goes back to the file, so the characters beyond the field are lost after one
    // session.
    EXPECT_EQ(StoredValue(file, "ENTRY"), entry.substr(0, 63));
    EXPECT_EQ(StoredValue(file, "PARNAMES"), "");
    EXPECT_NE(StoredValue(file, "LANGLIST"), "edited");
}

// A text that is no number counts as 0 and so becomes 8 as well, while 1 is the smallest count
// that is kept.
TEST_F(Settings, DeviceCountsOfZeroOrLessBecomeEight) {
    for (auto [stored, expected] : {std::pair{"0", 8}, {"-3", 8}, {"1", 1}, {"x", 8}}) {
        // The file is put anew for each case, because the shut-down of the previous one has
        // rewritten it.
        PutFile(kMainFile, Complete(std::string("[SYSPAR]\r\nMAXDEVCOUNT=") + stored + "\r\n"));
        RunSession([&](CParaMgr& p) { EXPECT_EQ(p.MAXDEVCOUNT, expected) << stored; });
    }
}

TEST_F(Settings, LoadSaveAndLoadAgainIsStableAndKeepsOtherSections) {
    // Sections and keys in the order in which the dialect writes them, so that kept ones compare whole.
    const std::string pens = "[PENPAR]\r\ncDefaultPen=3\r\nLSRPWR_000=42\r\nPENPAR_COUNT=2\r\n";
    const std::string unknown = "[ZZHOST]\r\nAny=thing\r\nnote=kept as it was\r\n";
    // Mixes three kinds of sections: the two that are rewritten from memory, the pens that are
    // read but not rewritten, and one that the program does not know.
    PutFile(kMainFile, Complete(FixtureSections() + pens + unknown));
    RunSession();
    // The comparison starts from the first output, not from the input, since the first session
    // already changes texts. PasteOx=1.5 becomes 1.500000e+000 and ShowGrid=5 becomes 1; a second
    // pass must leave both as they are.
    const std::string first = FileBytes(kMainFile).value_or("");
    RunSession();
    EXPECT_EQ(FileBytes(kMainFile).value_or(""), first);
    // Searching for the whole block proves that its header, its keys and their order have
    // survived, not just single values.
    EXPECT_NE(first.find(pens), std::string::npos);
    EXPECT_NE(first.find(unknown), std::string::npos);
    // The closing line is 11 characters with its line end and must be the last thing in the file.
    EXPECT_EQ(first.substr(first.size() - 11), "[FileEnd]\r\n");
}

}  // namespace
