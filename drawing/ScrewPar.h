// SCREW_PAR: the spiral fill of a shape, stored inside shapes as a nested record.
// A plain record with its defaults and the compiler's copies. Threads: one at a time.
#pragma once

#include "serialization/SriBase.h"

class AFX_EXT_CLASS SCREW_PAR : public SriBase {
public:
    void Copy(const SCREW_PAR& other) { *this = other; }
    void AddAllProp(bool bForRead) override;

    unsigned int m_nType = 0;
    unsigned int m_nDir = 0;
    float m_fMinRadius = 3.0f;
    float m_fMinGap = 0.5f;
    float m_fMaxGap = 0.5f;
    float m_fGapStep = 0.1f;
    unsigned int m_nOutCount = 1;
    unsigned int m_nInCount = 1;
    int m_nPenNum = 0;
    int m_bEnable = 0;
    int m_nLoopCount = 0;
};
