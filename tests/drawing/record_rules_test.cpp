// What the records do beyond storing their keys: what stays out of the record, the two-key
// split rule name, tolerant and exact comparisons, and copies that own what they copy.
#include "RecordCases.h"

#include <DaxBase.h>

#include <gtest/gtest.h>

TEST(FilledPars, ANewSetHasOneEnabledEntryOfFour) {
    FILLED_PARS set;
    EXPECT_EQ(1, set.bOutLine);
    EXPECT_EQ(1, set.bOutLineFirst);
    EXPECT_EQ(0, set.bKeepSeperate);
    EXPECT_EQ(1, set.bDelUngroup);
    for (int i = 0; i < 4; ++i) {
        const SHAPE_FILLER_PARAM& entry = set.m_FillerParams[i];
        EXPECT_EQ(i, entry.nIndex);
        EXPECT_EQ(i == 0 ? 1 : 0, entry.bEnable) << i;
        EXPECT_EQ(1, entry.nFillType);
        EXPECT_EQ(0.06, entry.fLineSpacing);
        EXPECT_EQ(1u, entry.nFillMarkCount);
        EXPECT_EQ(0.5, entry.fCircularGap);
    }
}

TEST(FilledPars, ReadingARecordLeavesTheEntriesAsTheyAre) {
    FILLED_PARS stored;
    stored.bKeepSeperate = 1;
    stored.m_FillerParams[1].fLineSpacing = 2.0;  // not part of the record
    const std::string bytes = Save(stored, true);

    FILLED_PARS target;
    target.m_FillerParams[2].nFillType = 9;
    target.bDelUngroup = 0;
    ASSERT_EQ(SRI_OK, Read(target, true, bytes));
    EXPECT_EQ(1, target.bKeepSeperate);
    EXPECT_EQ(0.06, target.m_FillerParams[1].fLineSpacing);
    EXPECT_EQ(9, target.m_FillerParams[2].nFillType);
    EXPECT_EQ(0, target.bDelUngroup);
}

TEST(ArrayRecords, AnArrayParAndAFreshSpecialArrayAreEmptyRecords) {
    ARRAY_PAR array;
    array.m_RectPar.nCountX = 9;
    EXPECT_EQ("{}", Save(array, true));
    ARRAY_PAR_SPCIAL special;
    special.nCountX = 9;
    EXPECT_EQ("{}", Save(special, true));
}

TEST(SplitRule, EitherStoredNameFillsTheWideNameAndACopyGivesTheWorkingCopy) {
    for (const char* key : {"wstrName", "SplitRuleWstrName"}) {
        const std::int32_t k = KeyOf(key, true);
        SPLITRULE rule;
        ASSERT_EQ(SRI_OK, Read(rule, true, "{" + I32(k) + Stored(std::wstring(L"A")) + "}"));
        EXPECT_EQ(L"A", rule.wstrName) << key;
        EXPECT_TRUE(rule.csName.IsEmpty());
        SPLITRULE copy(rule);
        EXPECT_EQ(CString(L"A"), copy.csName);
        SPLITRULE assigned;
        assigned.csName = L"";
        assigned = rule;
        EXPECT_EQ(CString(L"A"), assigned.csName);
    }
    SPLITRULE named;
    named.csName = L"kept";
    named.wstrName = L"other";
    SPLITRULE copy(named);
    EXPECT_EQ(CString(L"kept"), copy.csName);
}

TEST(FontsPar, EqualAllowsSmallDifferencesOnly) {
    struct Case {
        const char* what;
        void (*change)(FONTS_PAR&);
        int equal;
    };
    const Case cases[] = {
        {"height by 0.005", [](FONTS_PAR& f) { f.fHeight = 10.005; }, 1},
        {"height by 0.02", [](FONTS_PAR& f) { f.fHeight = 10.02; }, 0},
        {"diameter by 0.0005", [](FONTS_PAR& f) { f.fDiameter = 50.0005f; }, 1},
        {"diameter by 0.002", [](FONTS_PAR& f) { f.fDiameter = 50.002f; }, 0},
        {"zoom by 0.002", [](FONTS_PAR& f) { f.dZoomRatioY = 1.002; }, 0},
        {"bold", [](FONTS_PAR& f) { f.bBold = 1; }, 0},
        {"text total width flag", [](FONTS_PAR& f) { f.bTextTotalWidth = 1; }, 0},
        {"text, lay-down, inside",
         [](FONTS_PAR& f) {
             f.csText = L"x";
             f.bCharLayDown = true;
             f.bFontInside = 1;
         },
         1},
    };
    for (const Case& c : cases) {
        FONTS_PAR a, b;
        c.change(b);
        EXPECT_EQ(c.equal, a.Equal(&b)) << c.what;
        EXPECT_EQ(c.equal, b.Equal(&a)) << c.what;
    }
}

TEST(FontsPar, TheRoundTextAngleIsOneValueForEveryRecord) {
    FONTS_PAR::fRoundTextAngle = 0;
    FONTS_PAR stored;
    const std::int32_t key = KeyOf("fRoundTextAngle", true);
    ASSERT_EQ(SRI_OK, Read(stored, true, "{" + I32(key) + Stored(30.0f) + "}"));
    EXPECT_EQ(30.0f, FONTS_PAR::fRoundTextAngle);

    FONTS_PAR other;
    EXPECT_NE(std::string::npos, Save(other, true).find(I32(key) + Stored(30.0f)));
    FONTS_PAR::fRoundTextAngle = 0;
}

TEST(CodebarPar, TwoDimensionalSymbologies) {
    const std::pair<int, int> cases[] = {{55, 1}, {58, 1}, {128, 1}, {200, 1},
                                         {0, 0},  {20, 0}, {123, 0}, {129, 0}};
    for (auto [type, expected] : cases) {
        CODEBAR_PAR code;
        code.nCodeType = type;
        EXPECT_EQ(expected, code.Is2DCode()) << type;
    }
}

TEST(CodebarPar, EqualIgnoresTheFillSetAndTheStoredStringsOnly) {
    CODEBAR_PAR a, b;
    b.m_FilledParFont.bOutLine = 0;
    b.strTextFont = L"stored only";
    b.sDIYText = L"stored only";
    EXPECT_EQ(1, a.Equal(&b));

    struct Case {
        const char* what;
        void (*change)(CODEBAR_PAR&);
    };
    const Case cases[] = {
        {"font", [](CODEBAR_PAR& c) { c.csTextFont = L"arial"; }},
        {"text", [](CODEBAR_PAR& c) { c.csDIYText = L"A"; }},
        {"module width", [](CODEBAR_PAR& c) { c.fModWidth += 1e-6f; }},
        {"text gap", [](CODEBAR_PAR& c) { c.fTextGap = 1e-9; }},
        {"matrix", [](CODEBAR_PAR& c) { c.iRecMatri = 1; }},
        {"logo", [](CODEBAR_PAR& c) { c.bLogoPic = true; }},
        {"use zy", [](CODEBAR_PAR& c) { c.m_bUseZy = 1; }},
    };
    for (const Case& c : cases) {
        CODEBAR_PAR changed;
        c.change(changed);
        EXPECT_EQ(0, a.Equal(&changed)) << c.what;
    }
}

TEST(CodebarPar, ACopyCarriesTheFillSet) {
    CODEBAR_PAR a;
    a.m_FilledParFont.m_FillerParams[3].fAngle = 33;
    a.csTextFont = L"Font";
    CODEBAR_PAR b(a);
    EXPECT_EQ(33, b.m_FilledParFont.m_FillerParams[3].fAngle);
    EXPECT_EQ(CString(L"Font"), b.csTextFont);
}

TEST(VarAdv, ACopyOwnsItsRules) {
    tagVarAdv source;
    EXPECT_EQ(L";", source.wstrSeparator);
    EXPECT_TRUE(source.vecSplitRule.empty());
    source.vecSplitRule.resize(2);
    source.vecSplitRule[0].wstrName = L"first";
    source.vecSplitRule[1].iPos = 7;

    tagVarAdv copy(source);
    ASSERT_EQ(2u, copy.vecSplitRule.size());
    EXPECT_EQ(CString(L"first"), copy.vecSplitRule[0].csName);  // the rule's own copy rule
    copy.vecSplitRule[1].iPos = 8;
    EXPECT_EQ(7, source.vecSplitRule[1].iPos);

    tagVarAdv assigned;
    assigned.vecSplitRule.resize(5);
    assigned = source;
    EXPECT_EQ(2u, assigned.vecSplitRule.size());
}
