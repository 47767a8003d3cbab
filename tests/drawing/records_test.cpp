// Every shape parameter record: the keys it stores with their defaults, and a round trip with
// every stored field changed, in both key modes. One table of records, one check.
#include "RecordCases.h"
#include "VarAdvCase.h"

#include <DaxBase.h>

#include <gtest/gtest.h>

namespace {

using W = std::wstring;

RecordCase FillerCase() {
    using R = SHAPE_FILLER_PARAM;
    return CaseOf<R>("SHAPE_FILLER_PARAM")
        .F("nFillType", &R::nFillType, 1, 3)
        .F("nExecuteType", &R::nExecuteType, 0, 2)
        .F("nIndex", &R::nIndex, 0, 5)
        .F("bEnable", &R::bEnable, 0, 1)
        .F("bRoundInvert", &R::bRoundInvert, 0, 1)
        .F("fLineSpacing", &R::fLineSpacing, 0.06, 0.125)
        .F("fMargin", &R::fMargin, 0.0, 0.25)
        .F("bWholeConsider", &R::bWholeConsider, 1, 0)
        .F("bAlongBorder", &R::bAlongBorder, 0, 1)
        .F("bCrossFill", &R::bCrossFill, 0, 1)
        .F("bQuickFill", &R::bQuickFill, 0, 1)
        .F("fAngle", &R::fAngle, 0.0, 45.0)
        .F("nFillMarkCount", &R::nFillMarkCount, 1u, 4u)
        .F("nPenNum", &R::nPenNum, 0, 17)
        .F("cPenColor", &R::cPenColor, 0ul, 0x00FF8040ul)
        .F("nCircularCount", &R::nCircularCount, 0u, 3u)
        .F("fCircularGap", &R::fCircularGap, 0.5, 0.75)
        .F("fInnerSpacing", &R::fInnerSpacing, 0.0, 1.5)
        .F("bArrangeEqually", &R::bArrangeEqually, 1, 0)
        .F("fStartPreserve", &R::fStartPreserve, 0.0, 2.5)
        .F("fEndPreserve", &R::fEndPreserve, 0.0, 3.5)
        .F("m_fill_rotate", &R::m_fill_rotate, 0, 1)
        .F("m_fRotateAngle", &R::m_fRotateAngle, 0.0, 30.0)
        .F("m_fMaxSpacing", &R::m_fMaxSpacing, 0.06, 0.5)
        .F("m_nWidth", &R::m_nWidth, 6.0f, 7.5f)
        .F("m_fRateSpacing", &R::m_fRateSpacing, 0.006, 0.0625)
        .F("m_fstrFillGraduallyActualRange", &R::m_fstrFillGraduallyActualRange, 6.0f, 8.25f)
        .F("m_bEnableFillGradually", &R::m_bEnableFillGradually, false, true);
}

RecordCase FilledCase() {
    using R = FILLED_PARS;
    return CaseOf<R>("FILLED_PARS")
        .F("bOutLine", &R::bOutLine, 1, 0)
        .F("bOutLineFirst", &R::bOutLineFirst, 1, 0)
        .F("bKeepSeperate", &R::bKeepSeperate, 0, 1);
}

RecordCase ArrayRectCase() {
    using R = ARRAY_PAR_RECT;
    return CaseOf<R>("ARRAY_PAR_RECT")
        .F("ARRAY_PAR_RECT_bEnabled", &R::bEnabled, true, false)
        .F("ARRAY_PAR_RECT_iDirection", &R::iDirection, 1, 2)
        .F("ARRAY_PAR_RECT_iPathType", &R::iPathType, 1, 0)
        .F("ARRAY_PAR_RECT_nCountX", &R::nCountX, 2u, 5u)
        .F("ARRAY_PAR_RECT_nCountY", &R::nCountY, 2u, 6u)
        .F("ARRAY_PAR_RECT_fDistenceX", &R::fDistenceX, 10.0f, 12.5f)
        .F("ARRAY_PAR_RECT_fDistenceY", &R::fDistenceY, 10.0f, 13.5f)
        .F("ARRAY_PAR_RECT_iDirectionBase", &R::iDirectionBase, 1, 3);
}

RecordCase ArrayCircleCase() {
    using R = ARRAY_PAR_CIRCLE;
    return CaseOf<R>("ARRAY_PAR_CIRCLE")
        .F("ARRAY_PAR_CIRCLE_iDirection", &R::iDirection, 1, 0)
        .F("ARRAY_PAR_CIRCLE_nCount", &R::nCount, 2u, 8u)
        .F("ARRAY_PAR_CIRCLE_fRadis", &R::fRadis, 10.0f, 25.0f)
        .F("ARRAY_PAR_CIRCLE_fStartAngle", &R::fStartAngle, 90.0f, 45.0f)
        .F("ARRAY_PAR_CIRCLE_fSweepAngle", &R::fSweepAngle, 90.0f, 180.0f)
        .F("ARRAY_PAR_CIRCLE_iRotateType", &R::iRotateType, 1, 2);
}

RecordCase ArraySpecialCase() {
    using R = ARRAY_PAR_SPCIAL;
    return CaseOf<R>("ARRAY_PAR_SPCIAL")
        .F("ARRAY_PAR_SPCIAL_RECT_iDirection", &R::iDirection, 1, 2)
        .F("ARRAY_PAR_SPCIAL_RECT_iPathType", &R::iPathType, 1, 0)
        .F("ARRAY_PAR_SPCIAL_RECT_nCountX", &R::nCountX, 2u, 3u)
        .F("ARRAY_PAR_SPCIAL_RECT_nCountY", &R::nCountY, 2u, 4u)
        .F("ARRAY_PAR_SPCIAL_RECT_fDistenceX", &R::fDistenceX, 10.0f, 5.5f)
        .F("ARRAY_PAR_SPCIAL_RECT_fDistenceY", &R::fDistenceY, 10.0f, 6.5f)
        .F("ARRAY_PAR_SPCIAL_RECT_bGapDistance", &R::bGapDistance, false, true)
        .F("ARRAY_PAR_SPCIAL_RECT_fGapDistanceX", &R::fGapDistanceX, 0.0f, 1.25f)
        .F("ARRAY_PAR_SPCIAL_RECT_fGapDistanceY", &R::fGapDistanceY, 0.0f, 2.25f)
        .F("ARRAY_PAR_SPCIAL_RECT_bSerialArrayMode", &R::bSerialArrayMode, false, true)
        .BeforeUse([](R& r, bool mode) { r.AddAllProp(mode, false); });
}

RecordCase ScrewCase() {
    using R = SCREW_PAR;
    return CaseOf<R>("SCREW_PAR")
        .F("m_nType", &R::m_nType, 0u, 1u)
        .F("m_nDir", &R::m_nDir, 0u, 1u)
        .F("m_fMinRadius", &R::m_fMinRadius, 3.0f, 4.5f)
        .F("m_fMinGap", &R::m_fMinGap, 0.5f, 0.25f)
        .F("m_fMaxGap", &R::m_fMaxGap, 0.5f, 0.75f)
        .F("m_fGapStep", &R::m_fGapStep, 0.1f, 0.125f)
        .F("m_nOutCount", &R::m_nOutCount, 1u, 2u)
        .F("m_nInCount", &R::m_nInCount, 1u, 3u)
        .F("m_nPenNum", &R::m_nPenNum, 0, 9)
        .F("m_bEnable", &R::m_bEnable, 0, 1)
        .F("m_nLoopCount", &R::m_nLoopCount, 0, 4);
}

RecordCase FontsCase() {
    using R = FONTS_PAR;
    return CaseOf<R>("FONTS_PAR")
        .F("fHeight", &R::fHeight, 10.0, 12.5)
        .F("bEqualWidth", &R::bEqualWidth, 0, 1)
        .F("bBold", &R::bBold, 0, 1)
        .F("bRoundAlign", &R::bRoundAlign, 0, 1)
        .F("bInvert", &R::bInvert, 0, 1)
        .F("bLimitAngle", &R::bLimitAngle, 0, 1)
        .F("nTextAlign", &R::nTextAlign, 1, 2)
        .F("fCharWidthRatio", &R::fCharWidthRatio, 45.8, 50.5)
        .F("fDiameter", &R::fDiameter, 50.0f, 60.5f)
        .F("fBaseAngle", &R::fBaseAngle, 90.0f, 80.0f)
        .F("fAngleLimit", &R::fAngleLimit, 90.0f, 70.0f)
        .F("fAngle", &R::fAngle, 0.0f, 15.0f)
        .F("nTextDirection", &R::nTextDirection, 0, 1)
        .F("bUpsidedown", &R::bUpsidedown, 0, 1)
        .Row(
            "fRoundTextAngle", [](bool) { return Stored(0.0f); }, [](bool) { return Stored(30.0f); },
            [](R&) { FONTS_PAR::fRoundTextAngle = 30.0f; })
        .F("fRowSpacing", &R::fRowSpacing, 0.0f, 1.5f)
        .F("fCharGap", &R::fCharGap, 0.0f, 0.5f)
        .F("dZoomRatioX", &R::dZoomRatioX, 1.0, 1.5)
        .F("dZoomRatioY", &R::dZoomRatioY, 1.0, 2.5)
        .F("dSlopeDegreeX", &R::dSlopeDegreeX, 0.0, 5.0)
        .F("dSlopeDegreeY", &R::dSlopeDegreeY, 0.0, 6.0)
        .F("fRotateAngle", &R::fRotateAngle, 0.0, 90.0)
        .F("bCharLayDown", &R::bCharLayDown, false, true)
        .F("bFontInside", &R::bFontInside, 0, 1)
        .F("fTextTotalWidth", &R::fTextTotalWidth, 20.0f, 22.5f)
        .F("bTextTotalWidth", &R::bTextTotalWidth, 0, 1)
        .F("bItalic", &R::bItalic, 0, 1)
        .CleanUp([] { FONTS_PAR::fRoundTextAngle = 0; });
}

RecordCase CodebarCase() {
    using R = CODEBAR_PAR;
    const RecordCase fill = FilledCase();
    return CaseOf<R>("CODEBAR_PAR")
        .F("nCodeType", &R::nCodeType, 0, 58)
        .F("bInvert", &R::bInvert, 0, 1)
        .F("bShowText", &R::bShowText, 0, 1)
        .F("fB2", &R::fB2, 2.0f, 2.5f)
        .F("fB3", &R::fB3, 3.0f, 3.5f)
        .F("fB4", &R::fB4, 4.0f, 4.5f)
        .F("fModWidth", &R::fModWidth, 0.33f, 0.5f)
        .F("fNotchHeight", &R::fNotchHeight, 24.5f, 20.0f)
        .F("fS1", &R::fS1, 1.0f, 1.5f)
        .F("fS2", &R::fS2, 2.0f, 2.25f)
        .F("fS3", &R::fS3, 3.0f, 3.25f)
        .F("fS4", &R::fS4, 4.0f, 4.25f)
        .F("fSpaceBottom", &R::fSpaceBottom, 0.33f, 1.0f)
        .F("fSpaceLeft", &R::fSpaceLeft, 0.33f, 2.0f)
        .F("fSpaceRight", &R::fSpaceRight, 0.33f, 3.0f)
        .F("fSpaceTop", &R::fSpaceTop, 0.33f, 4.0f)
        // Stored from the working copy, which AddAllProp copies into the stored string.
        .Row(
            "strTextFont", [](bool) { return Stored(W()); }, [](bool) { return Stored(W(L"Arial")); },
            [](R& r) { r.csTextFont = L"Arial"; })
        .F("cTextPen", &R::cTextPen, 0, 200)
        .F("fTextWidth", &R::fTextWidth, 1.5, 1.75)
        .F("fTextHeight", &R::fTextHeight, 3.0, 3.25)
        .F("fTextDX", &R::fTextDX, 0.0, 0.5)
        .F("fTextDY", &R::fTextDY, 0.0, -0.5)
        .F("fTextGap", &R::fTextGap, 0.0, 0.25)
        .F("iCodePage", &R::iCodePage, 6, 8)
        .F("iMatrix", &R::iMatrix, 0, 3)
        .F("iLevel", &R::iLevel, 0, 2)
        .F("iRow", &R::iRow, 8, 12)
        .F("iCol", &R::iCol, 5, 7)
        .F("iPointMatri", &R::iPointMatri, 0, 1)
        .F("iCircleMatri", &R::iCircleMatri, 0, 1)
        .F("iRecMatri", &R::iRecMatri, 0, -1)
        .F("iWidthRatio", &R::iWidthRatio, 50, 60)
        .F("nDotMultiple", &R::nDotMultiple, 0, 2)
        .F("bCodebarFixSize", &R::bCodebarFixSize, 0, 1)
        .F("fCodebarFixX", &R::fCodebarFixX, 10.0f, 11.0f)
        .F("fCodebarFixY", &R::fCodebarFixY, 10.0f, 12.0f)
        .F("bIsDIYText", &R::bIsDIYText, 0, 1)
        .Row(
            "sDIYText", [](bool) { return Stored(W()); }, [](bool) { return Stored(W(L"12\u00e9")); },
            [](R& r) { r.csDIYText = L"12\u00e9"; })
        .F("strjust", &R::strjust, 1, 0)
        .F("bLogoPic", &R::bLogoPic, false, true)
        .F("fLogoPicScale", &R::fLogoPicScale, 0.15f, 0.25f)
        .F("m_bTextFilled", &R::m_bTextFilled, 0, 1)
        .Row(
            "m_FilledParFont", [fill](bool mode) { return fill.Expected(mode, false); },
            [fill](bool mode) { return fill.Expected(mode, true); },
            [fill](R& r) {
                for (const auto& row : fill.rows) row.change(r.m_FilledParFont);
            })
        .F("m_bUseZy", &R::m_bUseZy, 0, 1)
        .AfterRead([](R& r) {
            r.csTextFont = r.strTextFont.c_str();
            r.csDIYText = r.sDIYText.c_str();
        });
}

std::string Powers(const std::vector<double>& values) {
    std::string out = I32(27) + I32(static_cast<std::int32_t>(values.size()));
    for (double v : values) out += LE(v);
    return out;
}

RecordCase PictureCase() {
    using R = PICTURE_PAR;
    std::vector<double> ramp;
    for (int i = 0; i < 256; ++i) ramp.push_back(100.0 * i / 255);
    return CaseOf<R>("PICTURE_PAR")
        .F("m_wstrFilename", &R::m_wstrFilename, W(), W(L"C:\\logo.bmp"))
        .F("m_bAdjustPower", &R::m_bAdjustPower, 1, 0)
        .F("m_bDualDirection", &R::m_bDualDirection, 1, 0)
        .F("m_bDotMode", &R::m_bDotMode, 1, 0)
        .F("m_bGray", &R::m_bGray, 0, 1)
        .F("m_bInvert", &R::m_bInvert, 0, 1)
        .F("m_bNetDot", &R::m_bNetDot, 0, 1)
        .F("m_fDotTime", &R::m_fDotTime, static_cast<double>(0.2f), 0.5)
        .F("m_iMinDotTime", &R::m_iMinDotTime, 170, 150)
        .F("m_cThreshold", &R::m_cThreshold, 128, 77)
        .F("m_fBrightness", &R::m_fBrightness, 0.0, 0.5)
        .F("m_fContrast", &R::m_fContrast, 0.0, -0.5)
        .F("m_bDpiFixed", &R::m_bDpiFixed, 0, 1)
        .F("m_nDpi", &R::m_nDpi, 96, 300)
        .F("m_nDpiX", &R::m_nDpiX, 96, 301)
        .F("m_nDpiY", &R::m_nDpiY, 96, 302)
        .F("m_nShinkRate", &R::m_nShinkRate, 1.0, 0.5)
        .F("m_nShinkRateX", &R::m_nShinkRateX, 1.0, 0.25)
        .F("m_nShinkRateY", &R::m_nShinkRateY, 1.0, 0.75)
        .F("m_bAdjustTime", &R::m_bAdjustTime, 1, 0)
        .F("m_bFixDotPerMM", &R::m_bFixDotPerMM, 0, 1)
        .F("m_iLinePerMM", &R::m_iLinePerMM, 1, 10)
        .F("m_iPowerValue", &R::m_iPowerValue, 70, 80)
        .F("m_bSetPixel", &R::m_bSetPixel, 0, 1)
        .F("m_iMinPixel", &R::m_iMinPixel, 0, 3)
        .F("m_bSetStep", &R::m_bSetStep, 0, 1)
        .F("m_iStep", &R::m_iStep, 1, 2)
        .F("m_bYScan", &R::m_bYScan, 0, 1)
        .F("m_iPowerMapMin", &R::m_iPowerMapMin, 0, 10)
        .F("m_iPowerMapMax", &R::m_iPowerMapMax, 100, 90)
        .Row(
            "m_vPowerValue", [ramp](bool) { return Powers(ramp); },
            [](bool) {
                return Powers({1.5, 2.5, 3.5});
            },
            [](R& r) {
                r.m_vPowerValue = {1.5, 2.5, 3.5};
            })
        .F("m_bDotMix", &R::m_bDotMix, false, true)
        .F("m_bOptimize", &R::m_bOptimize, false, true)
        .F("m_fIncreaseDistance", &R::m_fIncreaseDistance, 0.0f, 0.5f)
        .F("m_fDescreaseDistance", &R::m_fDescreaseDistance, 0.0f, 0.25f)
        .F("m_fHollOffset", &R::m_fHollOffset, 0.0f, 0.125f)
        .F("m_fDoubleOffset", &R::m_fDoubleOffset, 0.0f, 0.0625f)
        .F("m_bDynaic", &R::m_bDynaic, 0, 1)
        .F("m_nPos", &R::m_nPos, 0, 4)
        .F("m_fPosX", &R::m_fPosX, 0.0f, 5.5f)
        .F("m_fPosY", &R::m_fPosY, 0.0f, 6.5f)
        .F("m_bFixSizeX", &R::m_bFixSizeX, 0, 1)
        .F("m_bFixSizeY", &R::m_bFixSizeY, 0, 1)
        .F("m_fSizeCX", &R::m_fSizeCX, 100.0f, 50.0f)
        .F("m_fSizeCY", &R::m_fSizeCY, 100.0f, 60.0f);
}

RecordCase ArrayCase() { return CaseOf<ARRAY_PAR>("ARRAY_PAR"); }

// How a shape holds fill entries and a spiral fill: a vector of records and a nested record.
struct FillHolder : SriBase {
    void AddAllProp(bool) override {
        AddProp("m_vFillers", &fillers);
        AddProp("m_Screw", &screw);
    }
    std::vector<SHAPE_FILLER_PARAM> fillers;
    SCREW_PAR screw;
};

RecordCase FillHolderCase() {
    const RecordCase filler = FillerCase(), screw = ScrewCase();
    return CaseOf<FillHolder>("FillHolder")
        .Row(
            "m_vFillers", [](bool) { return I32(24) + I32(0); },
            [filler](bool mode) {
                return I32(24) + I32(2) + filler.Expected(mode, false) + filler.Expected(mode, true);
            },
            [filler](FillHolder& h) {
                h.fillers.resize(2);
                for (const auto& row : filler.rows) row.change(h.fillers[1]);
            })
        .Row(
            "m_Screw", [screw](bool mode) { return screw.Expected(mode, false); },
            [screw](bool mode) { return screw.Expected(mode, true); },
            [screw](FillHolder& h) {
                for (const auto& row : screw.rows) row.change(h.screw);
            });
}

class StoredRecord : public testing::TestWithParam<RecordCase> {
protected:
    void TearDown() override {
        if (GetParam().cleanUp) GetParam().cleanUp();
    }
};

TEST_P(StoredRecord, StoresItsKeysWithTheirDefaults) { ExpectDefaultsStored(GetParam()); }

TEST_P(StoredRecord, EveryChangedFieldSurvivesARoundTrip) { ExpectChangedFieldsRoundTrip(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Records, StoredRecord,
                         testing::Values(FillerCase(), FilledCase(), ArrayRectCase(), ArrayCircleCase(),
                                         ArraySpecialCase(), ArrayCase(), ScrewCase(), SplitRuleCase(),
                                         FontsCase(), CodebarCase(), PictureCase(), VarAdvCase(),
                                         FillHolderCase()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
