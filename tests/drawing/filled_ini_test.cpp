// A fill set in section "FILLED_PARS" of a real configuration file: written, saved, opened again
// and read back; the keys checked in the bytes on disk.
#include <DaxBase.h>

#include <gtest/gtest.h>

#include "common/IniFile.h"
#include "tests/common/IniFixture.h"

namespace {

// Just the begin and end marks, so every key of the fill section is missing.
constexpr char kEmpty[] = "[FileBegin]\r\n[FileEnd]\r\n";

// Builds a set whose values differ from the defaults wherever the defaults test below checks them.
// Several values also depend on the entry number, so entries that were swapped in the file would
// be noticed.
FILLED_PARS ChangedSet() {
    FILLED_PARS set;
    set.bOutLine = 0;
    set.bOutLineFirst = 0;
    set.bKeepSeperate = 1;
    set.bDelUngroup = 0;
    for (int i = 0; i < 4; ++i) {
        SHAPE_FILLER_PARAM& e = set.m_FillerParams[i];
        e.nFillType = 10 + i;
        e.nExecuteType = 2;
        e.nIndex = 7;  // the file takes the entry's place instead
        // The reverse of the defaults, where entry 0 is enabled and the other three are not.
        e.bEnable = i == 0 ? 0 : 1;
        e.bRoundInvert = 1;
        // This and the other fractions are exact in binary and short enough for the file's seven
        // significant digits, so they can be compared exactly after the round trip.
        e.fLineSpacing = 0.125;
        e.fMargin = 0.25 * i;
        e.bWholeConsider = 0;
        e.bAlongBorder = 1;
        e.bCrossFill = 1;
        e.bQuickFill = 1;
        e.fAngle = 45 + i;
        e.nFillMarkCount = 3;
        e.nPenNum = 20 + i;
        // Close to the top of 32 bits: entry 3 gets 4294967280 + 3 = 4294967283, which must be
        // written as an unsigned number and not as -13.
        e.cPenColor = 0xFFFFFFF0ul + i;
        e.nCircularCount = 5;
        e.fCircularGap = 1.5;
        e.fInnerSpacing = 0.5;
        e.bArrangeEqually = 0;
        e.fStartPreserve = 1.25;
        e.fEndPreserve = 2.25;
        e.m_fill_rotate = 1;
        e.m_fRotateAngle = 15;
    }
    return set;
}

TEST(FilledParsIni, ASetWrittenToAFileReadsBackWhole) {
    LoadedIni file(L"fills.cfg", kEmpty, 1);
    EXPECT_TRUE(ChangedSet().SaveToIni(file.ini));
    // The searches below look at the file's bytes. The leading line break in most of them ties the
    // match to a whole key, so that a longer key with the same ending does not count.
    const std::string bytes = file.Saved();
    for (const char* line : {"[FILLED_PARS]\r\n", "\nbDelUngroup=0\r\n", "\nnIndex_2=2\r\n",
                             "\nAlongBorder_0=1\r\n", "\nCrossFill_3=1\r\n", "\nQuickFill_1=1\r\n",
                             "\nnMarkCount_0=3\r\n", "\nfLineSpacing_1=1.250000e-001\r\n",
                             "\ncPenColor_3=4294967283\r\n", "\nm_fRotateAngle_2=1.500000e+001\r\n"})
        EXPECT_NE(std::string::npos, bytes.find(line)) << line;
    // The gradual-fill values stay out of the file.
    EXPECT_EQ(std::string::npos, bytes.find("m_nWidth")) << bytes;
    EXPECT_EQ(std::string::npos, bytes.find("MaxSpacing")) << bytes;

    // A second object opened by name, so the values come from the file and not from the memory of
    // the one that wrote them.
    CIniFile reopened(L"fills.cfg");
    FILLED_PARS set;
    set.m_FillerParams[1].m_fMaxSpacing = 9;  // not in the file: left as it is
    EXPECT_TRUE(set.ReadFromIni(reopened));

    // Built again as the reference, because the set under test was filled by reading.
    const FILLED_PARS expected = ChangedSet();
    EXPECT_EQ(0, set.bOutLine);
    EXPECT_EQ(0, set.bOutLineFirst);
    EXPECT_EQ(1, set.bKeepSeperate);
    EXPECT_EQ(0, set.bDelUngroup);
    for (int i = 0; i < 4; ++i) {
        const SHAPE_FILLER_PARAM& e = set.m_FillerParams[i];
        const SHAPE_FILLER_PARAM& x = expected.m_FillerParams[i];
        // Checked against the place and not against x.nIndex, which is 7: the stored index follows
        // the entry's position.
        EXPECT_EQ(i, e.nIndex);
        EXPECT_EQ(x.nFillType, e.nFillType);
        EXPECT_EQ(x.nExecuteType, e.nExecuteType);
        EXPECT_EQ(x.bEnable, e.bEnable);
        EXPECT_EQ(x.bRoundInvert, e.bRoundInvert);
        EXPECT_EQ(x.fLineSpacing, e.fLineSpacing);
        EXPECT_EQ(x.fMargin, e.fMargin);
        EXPECT_EQ(x.bWholeConsider, e.bWholeConsider);
        EXPECT_EQ(x.bAlongBorder, e.bAlongBorder);
        EXPECT_EQ(x.bCrossFill, e.bCrossFill);
        EXPECT_EQ(x.bQuickFill, e.bQuickFill);
        EXPECT_EQ(x.fAngle, e.fAngle);
        EXPECT_EQ(x.nFillMarkCount, e.nFillMarkCount);
        EXPECT_EQ(x.nPenNum, e.nPenNum);
        EXPECT_EQ(x.cPenColor, e.cPenColor);
        EXPECT_EQ(x.nCircularCount, e.nCircularCount);
        EXPECT_EQ(x.fCircularGap, e.fCircularGap);
        EXPECT_EQ(x.fInnerSpacing, e.fInnerSpacing);
        EXPECT_EQ(x.bArrangeEqually, e.bArrangeEqually);
        EXPECT_EQ(x.fStartPreserve, e.fStartPreserve);
        EXPECT_EQ(x.fEndPreserve, e.fEndPreserve);
        EXPECT_EQ(x.m_fill_rotate, e.m_fill_rotate);
        EXPECT_EQ(x.m_fRotateAngle, e.m_fRotateAngle);
    }
    EXPECT_EQ(9, set.m_FillerParams[1].m_fMaxSpacing);
}

TEST(FilledParsIni, AnEmptySectionGivesTheDefaults) {
    LoadedIni file(L"empty_fills.cfg", kEmpty, 1);
    // Starts from changed values, so each default checked below must have been assigned by the
    // read. A missing key of the section means its default; it does not leave the old value in
    // place.
    FILLED_PARS set = ChangedSet();
    EXPECT_TRUE(set.ReadFromIni(file.ini));
    EXPECT_EQ(1, set.bOutLine);
    EXPECT_EQ(1, set.bOutLineFirst);
    EXPECT_EQ(0, set.bKeepSeperate);
    EXPECT_EQ(1, set.bDelUngroup);
    for (int i = 0; i < 4; ++i) {
        const SHAPE_FILLER_PARAM& e = set.m_FillerParams[i];
        EXPECT_EQ(i, e.nIndex);
        EXPECT_EQ(i == 0 ? 1 : 0, e.bEnable);
        EXPECT_EQ(1, e.nFillType);
        EXPECT_EQ(0.06f, e.fLineSpacing);  // single precision through the file
        EXPECT_EQ(1, e.bWholeConsider);
        EXPECT_EQ(1u, e.nFillMarkCount);
        // One half is exact in single and double precision alike, so no suffix is needed here,
        // unlike for the line spacing.
        EXPECT_EQ(0.5, e.fCircularGap);
        EXPECT_EQ(1, e.bArrangeEqually);
        EXPECT_EQ(0ul, e.cPenColor);
        EXPECT_EQ(0, e.nPenNum);
        EXPECT_EQ(0, e.bAlongBorder);
    }
}

TEST(FilledParsIni, AMarkCountWithAFractionIsCutAndAColourKeepsThirtyTwoBits) {
    LoadedIni file(
        L"odd_fills.cfg",
        "[FileBegin]\r\n[FILLED_PARS]\r\nnMarkCount_0=3.9\r\ncPenColor_0=4294967298\r\n[FileEnd]\r\n", 1);
    FILLED_PARS set;
    set.ReadFromIni(file.ini);
    // The text 3.9 becomes 3 and not 4: the fraction is dropped without rounding.
    EXPECT_EQ(3u, set.m_FillerParams[0].nFillMarkCount);
    EXPECT_EQ(2ul, set.m_FillerParams[0].cPenColor);  // 2^32 + 2, kept in 32 bits
}

}  // namespace
