/*
 * Names the stored fields of a hatch entry and of a fill set, and numbers the entries of a new
 * set. Each AddAllProp passes keys and field addresses to the AddProp overloads and ignores its
 * argument, so one list serves saving and reading alike. The overload defined here makes a whole
 * vector of hatch entries a single property of another record.
 */
#include "drawing/FillRecords.h"

#include "serialization/RecordVector.h"

using SriVSHAPE_FILLER_PARAM = RecordVectorProperty<SHAPE_FILLER_PARAM, TypeCode::ShapeFillerV>;

void SriBase::AddProp(const char* name, std::vector<SHAPE_FILLER_PARAM>* field) {
    Register<SriVSHAPE_FILLER_PARAM>(name, field);
}

// The key texts are part of the stored form: a field that is renamed has to keep its old key, or
// drawings already written no longer match it.
void SHAPE_FILLER_PARAM::AddAllProp(bool) {
    AddProp("nFillType", &nFillType);
    AddProp("nExecuteType", &nExecuteType);
    AddProp("nIndex", &nIndex);
    AddProp("bEnable", &bEnable);
    AddProp("bRoundInvert", &bRoundInvert);
    AddProp("fLineSpacing", &fLineSpacing);
    AddProp("fMargin", &fMargin);
    AddProp("bWholeConsider", &bWholeConsider);
    AddProp("bAlongBorder", &bAlongBorder);
    AddProp("bCrossFill", &bCrossFill);
    AddProp("bQuickFill", &bQuickFill);
    AddProp("fAngle", &fAngle);
    AddProp("nFillMarkCount", &nFillMarkCount);
    AddProp("nPenNum", &nPenNum);
    AddProp("cPenColor", &cPenColor);
    AddProp("nCircularCount", &nCircularCount);
    AddProp("fCircularGap", &fCircularGap);
    AddProp("fInnerSpacing", &fInnerSpacing);
    AddProp("bArrangeEqually", &bArrangeEqually);
    AddProp("fStartPreserve", &fStartPreserve);
    AddProp("fEndPreserve", &fEndPreserve);
    AddProp("m_fill_rotate", &m_fill_rotate);
    AddProp("m_fRotateAngle", &m_fRotateAngle);
    AddProp("m_fMaxSpacing", &m_fMaxSpacing);
    AddProp("m_nWidth", &m_nWidth);
    AddProp("m_fRateSpacing", &m_fRateSpacing);
    AddProp("m_fstrFillGraduallyActualRange", &m_fstrFillGraduallyActualRange);
    AddProp("m_bEnableFillGradually", &m_bEnableFillGradually);
}

FILLED_PARS::FILLED_PARS() {
    for (int i = 0; i < kEntries; ++i) {
        m_FillerParams[i].nIndex = i;
        // Only entry 0 starts enabled, giving 1, 0, 0, 0. ReadFromIni falls back to the same
        // pattern for missing bEnable keys, so the two have to change together.
        m_FillerParams[i].bEnable = i == 0 ? 1 : 0;
        m_FillerParams[i].nPenNum = 0;
    }
}

// The entries stay out of the record: drawings already written carry only the flags.
void FILLED_PARS::AddAllProp(bool) {
    AddProp("bOutLine", &bOutLine);
    AddProp("bOutLineFirst", &bOutLineFirst);
    AddProp("bKeepSeperate", &bKeepSeperate);
}
