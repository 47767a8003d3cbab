#include "vartext/TextSnPar.h"

#include <algorithm>

#include "common/Lang.h"
#include "vartext/CounterElement.h"
#include "vartext/CounterReset.h"

int TEXT_SN_PAR::n_ObjCount = 0;
int TEXT_SN_PAR::m_iArrayMaxSn = 0;

TEXT_SN_PAR::TEXT_SN_PAR() : m_nLastMarkSecs(counter::ToStoredSeconds(CTime::GetCurrentTime().GetTime())) {
    ++n_ObjCount;
    m_iArrayMaxSn = 1999;
}

TEXT_SN_PAR::TEXT_SN_PAR(const TEXT_SN_PAR& other) : TEXT_SN_PAR() { Copy(other); }

TEXT_SN_PAR& TEXT_SN_PAR::operator=(const TEXT_SN_PAR& other) {
    if (this != &other) Copy(other);
    return *this;
}

TEXT_SN_PAR::~TEXT_SN_PAR() { --n_ObjCount; }

// Everything but the history, the value before the last advance and the split filter, which
// belong to this element's own run.
void TEXT_SN_PAR::Copy(const TEXT_SN_PAR& other) {
    TEXT_ELEMENT::Copy(other);
    m_nLastMarkSecs = other.m_nLastMarkSecs;
    m_tmReset = other.m_tmReset;
    m_tmReset2 = other.m_tmReset2;
    m_tmReset3 = other.m_tmReset3;
    m_bTimingReset = other.m_bTimingReset;
    m_bTimingReset2 = other.m_bTimingReset2;
    m_bTimingReset3 = other.m_bTimingReset3;
    m_bHourlyReset = other.m_bHourlyReset;
    m_bEndReset = other.m_bEndReset;
    m_nResetState = other.m_nResetState;
    m_nStartSn = other.m_nStartSn;
    m_csCurSn = other.m_csCurSn;
    m_csStartSn = other.m_csStartSn;
    m_csEndSn = other.m_csEndSn;
    m_strCurSn = other.m_strCurSn;
    m_wstrStartSn = other.m_wstrStartSn;
    m_wstrEndSn = other.m_wstrEndSn;
    m_nCurSn = other.m_nCurSn;
    m_bHoldAtEnd = other.m_bHoldAtEnd;
    m_nTextWidth = other.m_nTextWidth;
    m_nDrawTextWidth = other.m_nDrawTextWidth;
    m_nEndSn = other.m_nEndSn;
    m_nIncrement = other.m_nIncrement;
    m_nMarkCount = other.m_nMarkCount;
    m_nMarkCountCurrent = other.m_nMarkCountCurrent;
    m_nActualMarkCount = other.m_nActualMarkCount;
    m_nHostData1 = other.m_nHostData1;
    m_nHostData2 = other.m_nHostData2;
    m_nHostData3 = other.m_nHostData3;
    m_nDigitBase = other.m_nDigitBase;
    m_bFilter = other.m_bFilter;
    m_csFilterPattern = other.m_csFilterPattern;
    m_strFilterPattern = other.m_strFilterPattern;
    m_csSavedCurSn = other.m_csSavedCurSn;
    m_nLastMarkSn = other.m_nLastMarkSn;
    m_bStopAtEnd = other.m_bStopAtEnd;
    m_userDefineMaxSystem = other.m_userDefineMaxSystem;
    m_wstrUserDefineChar = other.m_wstrUserDefineChar;
    std::copy(std::begin(other.m_szDigitBase), std::end(other.m_szDigitBase), m_szDigitBase);
}

TEXT_ELEMENT* TEXT_SN_PAR::Clone() { return CloneOf(*this); }

CounterFields TEXT_SN_PAR::Fields() {
    return {*this,
            m_csCurSn,
            m_strCurSn,
            m_csStartSn,
            m_csEndSn,
            m_wstrPrevSn,
            m_nTextWidth,
            m_nDrawTextWidth,
            m_nIncrement,
            m_nMarkCount,
            m_nMarkCountCurrent,
            m_nDigitBase,
            m_bFilter,
            m_csFilterPattern,
            m_bStopAtEnd,
            m_bHoldAtEnd,
            m_bEndReset,
            m_userDefineMaxSystem,
            m_wstrUserDefineChar,
            m_szDigitBase,
            m_vFilterPatterns};
}

void TEXT_SN_PAR::AddAllProp(bool bForRead) {
    TEXT_ELEMENT::AddAllProp(bForRead);
    m_wstrStartSn = m_csStartSn.Std();
    m_strCurSn = m_csCurSn.Std();
    m_wstrEndSn = m_csEndSn.Std();
    m_strFilterPattern = m_csFilterPattern.Std();
    AddProp("m_nLastMarkSecs", &m_nLastMarkSecs);
    AddProp("m_bTimingReset", &m_bTimingReset);
    AddProp("m_bTimingReset2", &m_bTimingReset2);
    AddProp("m_bTimingReset3", &m_bTimingReset3);
    AddProp("m_nStartSn", &m_nStartSn);
    AddProp("m_nCurSn", &m_nCurSn);
    AddProp("m_nEndSn", &m_nEndSn);
    AddProp("m_wstrStartSn", &m_wstrStartSn);
    AddProp("m_strCurSn", &m_strCurSn);
    AddProp("m_wstrEndSn", &m_wstrEndSn);
    AddProp("m_nTextWidth", &m_nTextWidth);
    AddProp("m_nIncrement", &m_nIncrement);
    AddProp("m_nMarkCount", &m_nMarkCount);
    AddProp("m_nMarkCountCurrent", &m_nMarkCountCurrent);
    AddProp("m_nDigitBase", &m_nDigitBase);
    AddProp("m_bFilter", &m_bFilter);
    AddProp("m_strFilterPattern", &m_strFilterPattern);
    AddProp("m_nLastMarkSn", &m_nLastMarkSn);
    AddProp("m_bStopAtEnd", &m_bStopAtEnd);
    AddProp("m_nActualMarkCount", &m_nActualMarkCount);
    AddProp("m_userDefineMaxSystem", &m_userDefineMaxSystem);
    AddProp("m_wstrUserDefineChar", &m_wstrUserDefineChar);
    AddProp("m_iArrayMaxSn", &m_iArrayMaxSn);
    AddProp("m_bHourlyReset", &m_bHourlyReset);
    AddProp("m_bEndReset", &m_bEndReset);
    AddProp("m_tmReset", &m_tmReset);
    AddProp("m_tmReset2", &m_tmReset2);
    AddProp("m_tmReset3", &m_tmReset3);
    AddProp("m_nDrawTextWidth", &m_nDrawTextWidth);
}

CString TEXT_SN_PAR::FormatCurSn() { return counter::ShownValue(Fields()); }

CString TEXT_SN_PAR::GetText() { return FormatCurSn(); }

// The label is a translation, so it is joined to the value rather than used as a format.
CString TEXT_SN_PAR::GetDescription() {
    return CLang::Instance()->GetString(L"IDC_RD_SERTXT") + L":" + FormatCurSn();
}

int TEXT_SN_PAR::GotoNext() {
    CounterFields fields = Fields();
    return counter::Advance(fields, counter::HeldEnd::LeftToResetJudge);
}

CString TEXT_SN_PAR::SnPlus(int nStep, bool bFilter) {
    CounterFields fields = Fields();
    return CString(counter::NextValue(fields, nStep, bFilter).value);
}

int TEXT_SN_PAR::SnChange(int nMode) {
    CounterFields fields = Fields();
    return counter::Change(fields, nMode);
}

void TEXT_SN_PAR::SyncAfterMark(int n) {
    CounterFields fields = Fields();
    counter::SyncToHistory(fields, n);
}

void TEXT_SN_PAR::UpdateDigitBaseArray() {
    CounterFields fields = Fields();
    counter::RefreshDigits(fields);
}

void TEXT_SN_PAR::SetArrayMaxSn() { m_iArrayMaxSn = m_nCurSn; }
void TEXT_SN_PAR::SetArrayMaxSn(int n) { m_iArrayMaxSn = n; }
int TEXT_SN_PAR::GetArrayMaxSn() { return m_iArrayMaxSn; }
void TEXT_SN_PAR::SetLastMarkSn(int n) { m_nLastMarkSn = n; }
