#include "drawing/ScrewPar.h"

#include "serialization/SriProperties.h"

using SriSCREW_PAR = RecordProperty<SCREW_PAR>;

void SriBase::AddProp(const char* name, SCREW_PAR* record) { Register<SriSCREW_PAR>(name, record); }

void SCREW_PAR::AddAllProp(bool) {
    AddProp("m_nType", &m_nType);
    AddProp("m_nDir", &m_nDir);
    AddProp("m_fMinRadius", &m_fMinRadius);
    AddProp("m_fMinGap", &m_fMinGap);
    AddProp("m_fMaxGap", &m_fMaxGap);
    AddProp("m_fGapStep", &m_fGapStep);
    AddProp("m_nOutCount", &m_nOutCount);
    AddProp("m_nInCount", &m_nInCount);
    AddProp("m_nPenNum", &m_nPenNum);
    AddProp("m_bEnable", &m_bEnable);
    AddProp("m_nLoopCount", &m_nLoopCount);
}
