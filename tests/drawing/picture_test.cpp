// The picture record: its class-wide defaults, read from config\ZovAZA.cfg when the library
// loads and written back by the setters, seen from fresh processes; and its comparison.
#include <DaxBase.h>

#include <gtest/gtest.h>

#include <cstring>

#include "support/ChildProcess.h"
#include "support/TestFiles.h"

namespace {

// The suite's own folder holds no configuration: the built-in defaults.
TEST(PictureDefaults, WithoutAFileANewRecordHasTheBuiltInDefaults) {
    PICTURE_PAR p;
    EXPECT_EQ(0, p.m_bNetDot);
    EXPECT_EQ(0, p.m_bGray);
    EXPECT_EQ(0, p.m_bInvert);
    EXPECT_EQ(0.0, p.m_fContrast);
    EXPECT_EQ(0.0, p.m_fBrightness);
    EXPECT_EQ(0, p.m_bDpiFixed);
    EXPECT_EQ(128, p.m_cThreshold);
    EXPECT_EQ(1, p.m_bDualDirection);
    EXPECT_EQ(static_cast<double>(0.2f), p.m_fDotTime);
    EXPECT_EQ(1, p.m_bAdjustPower);
    EXPECT_EQ(1, p.m_bDotMode);
    EXPECT_EQ(170, p.m_iMinDotTime);
    EXPECT_EQ(96, p.m_nDpiX);
    EXPECT_EQ(96, p.m_nDpiY);
    EXPECT_EQ(70, p.m_iPowerValue);
    EXPECT_EQ(100.0f, p.m_fSizeCX);
    EXPECT_EQ(100.0f, p.m_fSizeCY);
    ASSERT_EQ(256u, p.m_vPowerValue.size());
    EXPECT_EQ(0.0, p.m_vPowerValue[0]);
    EXPECT_EQ(100.0 * 51 / 255, p.m_vPowerValue[51]);
    EXPECT_EQ(100.0, p.m_vPowerValue[255]);
}

constexpr char kPrepared[] =
    "[FileBegin]\r\n"
    "[PICTRUE]\r\n"
    "Threshold=300\r\n"
    "Gray=0\r\n"
    "NetDot=1\r\n"
    "DotTime=0.5\r\n"
    "DualDreation=0\r\n"
    "Contrast=0.25\r\n"
    "[FileEnd]\r\n";

// Run in a copy of the suite whose config\ZovAZA.cfg holds kPrepared.
TEST(PictureChild, DISABLED_TakesThePreparedDefaultsAndSetsNewOnes) {
    PICTURE_PAR before;
    EXPECT_EQ(44, before.m_cThreshold);  // the low 8 bits of 300
    EXPECT_EQ(1, before.m_bNetDot);
    EXPECT_EQ(0, before.m_bGray);
    EXPECT_EQ(0.5, before.m_fDotTime);
    EXPECT_EQ(0, before.m_bDualDirection);
    EXPECT_EQ(0.25, before.m_fContrast);
    EXPECT_EQ(1, before.m_bAdjustPower);  // not in the file

    PICTURE_PAR::SetDefaultBrightness(0.5);
    PICTURE_PAR::SetDefaultGray(true);
    PICTURE_PAR after;
    EXPECT_EQ(0.5, after.m_fBrightness);
    EXPECT_EQ(1, after.m_bGray);
    EXPECT_EQ(0.0, before.m_fBrightness);  // records keep what they were made with

    // A call with the value the default already has writes nothing: mark the file and see
    // the marks stay.
    auto text = FileBytes(L"config\\ZovAZA.cfg");
    ASSERT_TRUE(text);
    for (auto [from, to] :
         {std::pair{"\nGray=1\r\n", "\nGray=0\r\n"}, std::pair{"\nNetDot=1\r\n", "\nNetDot=7\r\n"}}) {
        const auto at = text->find(from);
        ASSERT_NE(std::string::npos, at) << from << " in " << *text;
        text->replace(at, std::strlen(from), to);
    }
    PutFile(L"config\\ZovAZA.cfg", *text);
    PICTURE_PAR::SetDefaultGray(true);
    PICTURE_PAR::SetDefaultNetDot(true);
    EXPECT_EQ(*text, FileBytes(L"config\\ZovAZA.cfg").value_or(""));
}

TEST(PictureChild, DISABLED_ReadsWhatTheSettersWroteAndWritesAWholeSet) {
    PICTURE_PAR fresh;
    EXPECT_EQ(0.5, fresh.m_fBrightness);
    EXPECT_EQ(0, fresh.m_bGray);  // as the first child left the file
    EXPECT_EQ(7, fresh.m_bNetDot);

    fresh.m_bDpiFixed = 1;
    fresh.m_nDpiX = 600;
    fresh.m_bAdjustPower = 0;
    fresh.m_bInvert = 1;
    PICTURE_PAR::SetDefaultPicturePar(&fresh);
    PICTURE_PAR::SetDefaultPicturePar(nullptr);
    PICTURE_PAR next;
    EXPECT_EQ(1, next.m_bDpiFixed);
    EXPECT_EQ(1, next.m_bInvert);
    EXPECT_EQ(0, next.m_bAdjustPower);
    EXPECT_EQ(96, next.m_nDpiX);  // never a class default
}

class PictureDefaultsInAFreshProcess : public testing::Test {
protected:
    void SetUp() override {
        m_folder = (SuiteFolder() + L"picture_child\\").GetString();
        m_exe = CopyExecutableTo(m_folder);
        ASSERT_FALSE(m_exe.empty());
        PutFile(L"picture_child\\config\\ZovAZA.cfg", kPrepared);
    }
    void TearDown() override { RemoveTree(L"picture_child"); }
    std::string Config() { return FileBytes(L"picture_child\\config\\ZovAZA.cfg").value_or(""); }

    std::wstring m_folder, m_exe;
};

TEST_F(PictureDefaultsInAFreshProcess, AreReadAtLoadAndWrittenByTheSetters) {
    ASSERT_EQ(0,
              RunChildTest(m_exe, L"PictureChild.DISABLED_TakesThePreparedDefaultsAndSetsNewOnes", m_folder));
    std::string text = Config();
    EXPECT_NE(std::string::npos, text.find("\nBrightness=5.000000e-001\r\n")) << text;
    EXPECT_NE(std::string::npos, text.find("\nThreshold=300\r\n")) << text;  // read, never rewritten
    EXPECT_NE(std::string::npos, text.find("\nGray=0\r\n")) << text;

    ASSERT_EQ(0, RunChildTest(m_exe, L"PictureChild.DISABLED_ReadsWhatTheSettersWroteAndWritesAWholeSet",
                              m_folder));
    text = Config();
    for (const char* line :
         {"\nDpiFixed=1\r\n", "\nDpiX=600\r\n", "\nDpiY=96\r\n", "\nInvert=1\r\n", "\nAdjustPower=0\r\n",
          "\nThreshold=44\r\n", "\nDualDreation=0\r\n", "\nDotTime=5.000000e-001\r\n",
          "\nContrast=2.500000e-001\r\n", "\nNetDot=7\r\n", "\nGray=0\r\n"})
        EXPECT_NE(std::string::npos, text.find(line)) << line << " in " << text;
}

TEST(PictureCompare, PowersWithinAThousandthAndOnlyTheComparedFields) {
    struct Case {
        const char* what;
        void (*change)(PICTURE_PAR&);
        bool equal;
    };
    const Case cases[] = {
        {"position", [](PICTURE_PAR& p) { p.m_fPosX = 5; }, true},
        {"size and stored name",
         [](PICTURE_PAR& p) {
             p.m_fSizeCY = 1;
             p.m_wstrFilename = L"x";
         },
         true},
        {"power by 0.002", [](PICTURE_PAR& p) { p.m_vPowerValue[0] += 0.002; }, false},
        {"power by 0.001", [](PICTURE_PAR& p) { p.m_vPowerValue[0] += 0.001; }, true},
        {"power beyond 256", [](PICTURE_PAR& p) { p.m_vPowerValue.push_back(5); }, true},
        {"shorter table", [](PICTURE_PAR& p) { p.m_vPowerValue.resize(3); }, false},
        {"empty table", [](PICTURE_PAR& p) { p.m_vPowerValue.clear(); }, false},
        {"file name case", [](PICTURE_PAR& p) { p.csFilename = L"A"; }, false},
        {"threshold", [](PICTURE_PAR& p) { p.m_cThreshold = 1; }, false},
        {"optimize", [](PICTURE_PAR& p) { p.m_bOptimize = true; }, false},
        {"double offset", [](PICTURE_PAR& p) { p.m_fDoubleOffset = 0.5f; }, false},
    };
    for (const Case& c : cases) {
        PICTURE_PAR a, b;
        c.change(b);
        EXPECT_EQ(c.equal, a == b) << c.what;
        EXPECT_EQ(c.equal, b == a) << c.what;
        EXPECT_EQ(!c.equal, a != b) << c.what;
    }
    PICTURE_PAR shortA, shortB;
    shortA.m_vPowerValue = {1, 2};
    shortB.m_vPowerValue = {1, 2.0005};
    EXPECT_TRUE(shortA == shortB);
}

TEST(PictureCompare, ACopyCarriesTheWideNameAndThePowers) {
    PICTURE_PAR a;
    a.m_wstrFilename = L"C:\\a.bmp";
    a.m_vPowerValue = {7};
    a.m_bHostOption = false;
    PICTURE_PAR b;
    b.Copy(a);
    EXPECT_EQ(L"C:\\a.bmp", b.m_wstrFilename);
    EXPECT_EQ(std::vector<double>{7}, b.m_vPowerValue);
    EXPECT_FALSE(b.m_bHostOption);
}

}  // namespace
