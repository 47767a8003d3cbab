// PenParsInfo: one column of a pen table as the editor lists it, with its label, its width in
// pixels and the text that it shows for a pen.
//
// Labels are language texts (CLang), looked up at each call; a few columns have fixed labels.
// Columns 16 to 23 and numbers outside 0 to 26 show nothing. Plain values; the lookups may be
// made from any thread.
#pragma once

#include <afx.h>

#include "drawing/PenPar.h"

class CLang;

enum PenParType : int {
    PEN_PAR_ID = 0,
    PEN_PAR_SWITCH = 1,
    PEN_PAR_NAME = 2,
    PEN_PAR_MACHINE_COUNT = 3,
    PEN_PAR_RUN_SPEED = 4,
    PEN_PAR_LASER_POWER = 5,
    PEN_PAR_EFFECT_WAIT_TIME = 6,
    PEN_PAR_CURRENT = 7,
    PEN_PAR_LASER_FREQ = 8,
    PEN_PAR_LASER_ZKB = 9,
    PEN_PAR_OPEN_DELAY = 10,
    PEN_PAR_SHUT_DELAY = 11,
    PEN_PAR_END_DELAY = 12,
    PEN_PAR_CORNER_DELAY = 13,
    PEN_PAR_STEP_LEN = 14,
    PEN_PAR_STEP_DELAY = 15,
    // 16 to 23 are empty columns.
    PEN_PAR_CHANGE_OF_CORNER_DELAY = 24,
    PEN_PAR_MOPA_PULSE = 25,
    PEN_PAR_VOLT_AD_OUTPUT = 26,
};

class AFX_EXT_CLASS PenParsInfo {
public:
    static unsigned int GetLabelCount();
    // `lang` is not used: labels come from CLang::Instance().
    static CString GetLabelName(const PenParType& type, CLang* lang);

    // Sets the column and its width (80 for an unknown column).
    void SetType(const PenParType& type);
    PenParType GetType() const { return m_eType; }
    CString GetDescription(CLang* lang) const { return GetLabelName(m_eType, lang); }
    // The column's text for `pen`, which is pen number `penNumber` of its table.
    CString GetValue(const tagPenPar& pen, int penNumber) const;

    PenParType m_eType = PEN_PAR_ID;
    int m_nWidth = 40;
};
