/*
 * Gives an element a vehicle number that counts, with the counting itself left to the functions of
 * namespace counter. Advancing, previewing, changing, syncing and digit refresh each build a
 * bundle from Fields() and hand it over, so the number's state stays in the element's members and
 * the bundle lives for one call. Copy and AddAllProp list the members by hand, and a new member
 * has to be added to them if copies or properties are to carry it. Two static integers are shared
 * by all elements.
 */
#include "vartext/TextCarVinPar.h"

#include <atltime.h>

#include <algorithm>

#include "common/Lang.h"
#include "vartext/CounterElement.h"
#include "vartext/CounterReset.h"

// Live objects: both constructors pass through the default one, which adds one, and the destructor
// takes one off. Assignment leaves the count alone.
int TEXT_CARVIN_PAR::n_ObjCount = 0;
// One value for all elements, not one per element; setting it through one object changes what the
// others return.
int TEXT_CARVIN_PAR::m_iArrayMaxCarSn = 0;

TEXT_CARVIN_PAR::TEXT_CARVIN_PAR()
    : m_nLastCarVinMarkSecs(counter::ToStoredSeconds(CTime::GetCurrentTime().GetTime())) {
    ++n_ObjCount;
}

// Delegating first counts the object and gives the members that Copy leaves out their initial
// state. Since the delegated constructor has finished by then, an exception from Copy still runs
// the destructor, and the count stays right.
TEXT_CARVIN_PAR::TEXT_CARVIN_PAR(const TEXT_CARVIN_PAR& other) : TEXT_CARVIN_PAR() { Copy(other); }

TEXT_CARVIN_PAR& TEXT_CARVIN_PAR::operator=(const TEXT_CARVIN_PAR& other) {
    // Besides saving work, the test keeps Copy from running std::copy on m_szDigitBase with itself
    // as target, which std::copy does not permit.
    if (this != &other) Copy(other);
    return *this;
}

TEXT_CARVIN_PAR::~TEXT_CARVIN_PAR() { --n_ObjCount; }

// Everything but the history, the value before the last advance and the split filter.
void TEXT_CARVIN_PAR::Copy(const TEXT_CARVIN_PAR& other) {
    TEXT_ELEMENT::Copy(other);
    // In a copy construction this replaces the current time set by the default constructor, so the
    // copy keeps the source's last mark time.
    m_nLastCarVinMarkSecs = other.m_nLastCarVinMarkSecs;
    m_bCarSnEndReset = other.m_bCarSnEndReset;
    m_nCarResetState = other.m_nCarResetState;
    m_nStartCarSn = other.m_nStartCarSn;
    m_nCarVinLayout = other.m_nCarVinLayout;
    m_csCurCarSn = other.m_csCurCarSn;
    m_csStartCarSn = other.m_csStartCarSn;
    m_csEndCarSn = other.m_csEndCarSn;
    m_wstrFixEightChar = other.m_wstrFixEightChar;
    m_wstrFixTenElevenChar = other.m_wstrFixTenElevenChar;
    m_strCurCarSn = other.m_strCurCarSn;
    m_wstrStartCarSn = other.m_wstrStartCarSn;
    m_wstrEndCarSn = other.m_wstrEndCarSn;
    m_nCurCarSn = other.m_nCurCarSn;
    m_bCarHoldAtEnd = other.m_bCarHoldAtEnd;
    m_nTextCarSnWidth = other.m_nTextCarSnWidth;
    m_nDrawCarSnTextWidth = other.m_nDrawCarSnTextWidth;
    m_nEndCarSn = other.m_nEndCarSn;
    m_nCarSnIncrement = other.m_nCarSnIncrement;
    m_nCarVinMarkCount = other.m_nCarVinMarkCount;
    m_nMarkCarVinCountCurrent = other.m_nMarkCarVinCountCurrent;
    m_nActualCarVinMarkCount = other.m_nActualCarVinMarkCount;
    m_nHostData1 = other.m_nHostData1;
    m_nHostData2 = other.m_nHostData2;
    m_nHostData3 = other.m_nHostData3;
    m_nCarSnDigitBase = other.m_nCarSnDigitBase;
    m_bCarSnFilter = other.m_bCarSnFilter;
    m_csCarSnFilterPattern = other.m_csCarSnFilterPattern;
    m_wstrCarSnFilterPattern = other.m_wstrCarSnFilterPattern;
    m_csSavedCurCarSn = other.m_csSavedCurCarSn;
    m_nLastMarkCarSn = other.m_nLastMarkCarSn;
    m_bCarSnStopAtEnd = other.m_bCarSnStopAtEnd;
    m_userCarSnDefineMaxSystem = other.m_userCarSnDefineMaxSystem;
    m_wstrCarSnUserDefineChar = other.m_wstrCarSnUserDefineChar;
    std::copy(std::begin(other.m_szDigitBase), std::end(other.m_szDigitBase), m_szDigitBase);
}

TEXT_ELEMENT* TEXT_CARVIN_PAR::Clone() { return CloneOf(*this); }

// The bundle refers to the members, so what a counter function writes through it lands in this
// element; it must not outlive the element. The entries go by position: many neighbours are plain
// integers, and swapping two of them could still compile.
CounterFields TEXT_CARVIN_PAR::Fields() {
    return {*this,
            m_csCurCarSn,
            m_strCurCarSn,
            m_csStartCarSn,
            m_csEndCarSn,
            m_wstrPrevCarSn,
            m_nTextCarSnWidth,
            m_nDrawCarSnTextWidth,
            m_nCarSnIncrement,
            m_nCarVinMarkCount,
            m_nMarkCarVinCountCurrent,
            m_nCarSnDigitBase,
            m_bCarSnFilter,
            m_csCarSnFilterPattern,
            m_bCarSnStopAtEnd,
            m_bCarHoldAtEnd,
            m_bCarSnEndReset,
            m_userCarSnDefineMaxSystem,
            m_wstrCarSnUserDefineChar,
            m_szDigitBase,
            m_vFilterPatterns};
}

void TEXT_CARVIN_PAR::AddAllProp(bool bForRead) {
    TEXT_ELEMENT::AddAllProp(bForRead);
    // The wide strings are what gets registered below, so they are first brought up to date from
    // their CString twins. AddProp receives addresses: a value read in later lands in the wide
    // string, and nothing here carries it back to the CString.
    m_wstrStartCarSn = m_csStartCarSn.Std();
    m_strCurCarSn = m_csCurCarSn.Std();
    m_wstrEndCarSn = m_csEndCarSn.Std();
    m_wstrCarSnFilterPattern = m_csCarSnFilterPattern.Std();
    AddProp("m_nLastCarVinMarkSecs", &m_nLastCarVinMarkSecs);
    AddProp("m_nStartCarSn", &m_nStartCarSn);
    AddProp("m_nCurCarSn", &m_nCurCarSn);
    AddProp("m_nEndCarSn", &m_nEndCarSn);
    AddProp("m_wstrFixEightChar", &m_wstrFixEightChar);
    AddProp("m_wstrFixTenElevenChar", &m_wstrFixTenElevenChar);
    AddProp("m_wstrStartCarSn", &m_wstrStartCarSn);
    AddProp("m_strCurCarSn", &m_strCurCarSn);
    AddProp("m_wstrEndCarSn", &m_wstrEndCarSn);
    AddProp("m_nTextCarSnWidth", &m_nTextCarSnWidth);
    AddProp("m_nCarSnIncrement", &m_nCarSnIncrement);
    AddProp("m_nCarVinMarkCount", &m_nCarVinMarkCount);
    AddProp("m_nMarkCarVinCountCurrent", &m_nMarkCarVinCountCurrent);
    AddProp("m_nCarSnDigitBase", &m_nCarSnDigitBase);
    AddProp("m_bCarSnFilter", &m_bCarSnFilter);
    AddProp("m_wstrCarSnFilterPattern", &m_wstrCarSnFilterPattern);
    AddProp("m_nLastMarkCarSn", &m_nLastMarkCarSn);
    AddProp("m_bCarSnStopAtEnd", &m_bCarSnStopAtEnd);
    AddProp("m_nActualCarVinMarkCount", &m_nActualCarVinMarkCount);
    AddProp("m_userCarSnDefineMaxSystem", &m_userCarSnDefineMaxSystem);
    AddProp("m_wstrCarSnUserDefineChar", &m_wstrCarSnUserDefineChar);
    // The address of the static member, so a value written through this property in one element
    // holds for all of them.
    AddProp("m_iArrayMaxCarSn", &m_iArrayMaxCarSn);
    AddProp("m_bCarSnEndReset", &m_bCarSnEndReset);
    AddProp("m_nDrawCarSnTextWidth", &m_nDrawCarSnTextWidth);
}

CString TEXT_CARVIN_PAR::GetText() { return FormatCurSn(); }

// The label is a translation, so it is joined to the number rather than used as a format.
CString TEXT_CARVIN_PAR::GetDescription() {
    return CLang::Instance()->GetString(L"IDC_RD_SERTXT") + L":" + FormatCurSn();
}

int TEXT_CARVIN_PAR::GotoNext() {
    CounterFields fields = Fields();
    return counter::Advance(fields, counter::HeldEnd::NoValue);
}

CString TEXT_CARVIN_PAR::CarSnPlus(int nStep, bool bFilter) {
    CounterFields fields = Fields();
    // Hands back the text alone; whatever else the result tells about the step is dropped here.
    return CString(counter::NextValue(fields, nStep, bFilter).value);
}

int TEXT_CARVIN_PAR::CarSnChange(int nMode) {
    CounterFields fields = Fields();
    return counter::Change(fields, nMode);
}

void TEXT_CARVIN_PAR::SyncAfterMark(int n) {
    CounterFields fields = Fields();
    counter::SyncToHistory(fields, n);
}

void TEXT_CARVIN_PAR::UpdateDigitBaseArray() {
    CounterFields fields = Fields();
    counter::RefreshDigits(fields);
}

// Takes the integer m_nCurCarSn, which is a separate member from the digit text m_csCurCarSn and
// is not among the entries that Fields() lists.
void TEXT_CARVIN_PAR::SetArrayMaxSn() { m_iArrayMaxCarSn = m_nCurCarSn; }
void TEXT_CARVIN_PAR::SetArrayMaxSn(int n) { m_iArrayMaxCarSn = n; }
int TEXT_CARVIN_PAR::GetArrayMaxSn() { return m_iArrayMaxCarSn; }
void TEXT_CARVIN_PAR::SetLastMarkSn(int n) { m_nLastMarkCarSn = n; }
