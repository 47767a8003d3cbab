// The fill records of the shapes: one hatch entry (SHAPE_FILLER_PARAM) and a fill set of four
// entries with its outline flags (FILLED_PARS).
//
// Plain records: public fields with their defaults, the compiler's copies, and AddAllProp for
// the stored fields. A stored FILLED_PARS carries only its three outline flags; its entries and
// bDelUngroup live in the "FILLED_PARS" section of a configuration file, which SaveToIni and
// ReadFromIni write and read in the caller's CIniFile (in memory: the file reaches the disk when
// the caller saves it). Neither can fail: a missing key reads as its default.
// Threads: none inside; one thread at a time per record.
#pragma once

#include "serialization/SriBase.h"

class CIniFile;

class AFX_EXT_CLASS SHAPE_FILLER_PARAM : public SriBase {
public:
    void Copy(const SHAPE_FILLER_PARAM& other) { *this = other; }
    void AddAllProp(bool bForRead) override;

    int nFillType = 1;
    int nExecuteType = 0;
    int nIndex = 0;
    int bEnable = 0;
    int bRoundInvert = 0;
    double fLineSpacing = 0.06;
    double fMargin = 0;
    int m_fill_rotate = 0;
    double m_fRotateAngle = 0;
    double m_fMaxSpacing = 0.06;
    float m_nWidth = 6.0f;  // a width in millimetres, whatever the name says
    double m_fRateSpacing = 0.006;
    float m_fstrFillGraduallyActualRange = 6.0f;
    bool m_bEnableFillGradually = false;
    int bWholeConsider = 1;
    int bAlongBorder = 0;
    int bCrossFill = 0;
    int bQuickFill = 0;
    double fAngle = 0;
    unsigned int nFillMarkCount = 1;
    int nPenNum = 0;
    unsigned long cPenColor = 0;  // COLORREF
    unsigned int nCircularCount = 0;
    double fCircularGap = 0.5;
    double fInnerSpacing = 0;
    int bArrangeEqually = 1;
    double fStartPreserve = 0;
    double fEndPreserve = 0;
};

class AFX_EXT_CLASS FILLED_PARS : public SriBase {
public:
    static constexpr int kEntries = 4;

    FILLED_PARS();
    void Copy(const FILLED_PARS& other) { *this = other; }
    void AddAllProp(bool bForRead) override;

    // Section "FILLED_PARS": the four flags, then each entry's keys with "_0" to "_3" appended.
    // Both return true.
    bool SaveToIni(CIniFile& ini);
    bool ReadFromIni(CIniFile& ini);

    unsigned char bOutLine = 1;
    int bOutLineFirst = 1;
    int bKeepSeperate = 0;
    int bDelUngroup = 1;                          // kept in the configuration file only
    SHAPE_FILLER_PARAM m_FillerParams[kEntries];  // likewise
};
