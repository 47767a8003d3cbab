// TEXT_SN_PAR: the serial-number element (kind 1), a counter whose value is a text of digits in
// one of four alphabets: decimal, upper- or lower-case hexadecimal, or a user alphabet of 2 to
// 64 digits. Before each mark GotoNext steps it by the increment, uses each value
// m_nMarkCount times, skips values that a line of the wildcard filter matches ('?' one
// character, '*' one or more), and wraps from the end value to the start value or stops there.
// Around the mark the host calls SnResetJudge, which resets the counter at up to three times of
// day, at each new hour, or, once the counter is held at its end, when the operator confirms.
//
// Ownership: the element owns its fields and its history (TEXT_ELEMENT); the host's editor sets
// the public fields directly. The stored texts (m_strCurSn, m_wstrStartSn, m_wstrEndSn,
// m_strFilterPattern) are written from the working CStrings by AddAllProp; after a Read the
// owner copies them back.
//
// Failure: nothing throws. GotoNext returns 0, and changes nothing, only when the filter lets
// no value pass (a skip of zero, or every value of the range rejected); SnResetJudge returns 0
// when the operator cancels. Odd settings (a width of 0 or of billions, values or an increment
// longer than the width, a radix outside 2 to 64, a short user alphabet, foreign digits) give
// what vartext/SerialCounter.h says, never an overflow or a hang.
//
// Threads: the host's thread only. SnResetJudge may show a modal message box.
#pragma once

#include <atltime.h>

#include <cstdint>
#include <string>
#include <vector>

#include "vartext/TextElement.h"

struct CounterFields;

class AFX_EXT_CLASS TEXT_SN_PAR : public TEXT_ELEMENT {
public:
    TEXT_SN_PAR();
    TEXT_SN_PAR(const TEXT_SN_PAR& other);
    TEXT_SN_PAR& operator=(const TEXT_SN_PAR& other);
    ~TEXT_SN_PAR() override;

    void AddAllProp(bool bForRead) override;
    TEXT_ELEMENT* Clone() override;
    CString GetText() override;         // FormatCurSn
    CString GetDescription() override;  // the label of "IDC_RD_SERTXT", ":" and the value
    int GotoNext() override;
    void SyncAfterMark(int n) override;  // the value becomes history entry n
    void SetArrayMaxSn() override;       // the class-wide maximum becomes m_nCurSn
    virtual void Copy(const TEXT_SN_PAR& other);
    using TEXT_ELEMENT::Copy;

    // The value as shown: without leading '0' when m_bLeadZero is set, otherwise padded with '0'
    // to m_nDrawTextWidth.
    CString FormatCurSn();
    // The value one step of nStep on; the element does not change.
    CString SnPlus(int nStep, bool bFilter);
    // 1: one step back, 2: back to the start value, other: one step forward. 1, or 0 when the
    // filter let no value pass.
    int SnChange(int nMode);
    // 1 nothing reset, 2 reset done, 0 the operator cancelled the end-of-range restart. The
    // second form takes the present moment, which the first reads from the clock.
    int SnResetJudge();
    int SnResetJudge(const CTime& now);
    // After loading: each reset moment not later than m_nLastMarkSecs moves to its time of day
    // tomorrow.
    void SetMtmReset();
    void SetMtmReset(const CTime& now);
    void UpdateDigitBaseArray();
    void SetArrayMaxSn(int n);
    int GetArrayMaxSn();
    void SetLastMarkSn(int n);

    static int n_ObjCount;     // live serial-number elements
    static int m_iArrayMaxSn;  // stored by every element: reading one sets it

    int m_nLastMarkSecs = 0;  // unsigned seconds since 1970 UTC; construction and resets set it to now
    CTime m_tmReset, m_tmReset2, m_tmReset3;  // next moments of the timed resets
    int m_bTimingReset = 0, m_bTimingReset2 = 0, m_bTimingReset3 = 0;
    int m_bHourlyReset = 0;
    int m_bEndReset = 0;  // held at the end: SnResetJudge asks the operator
    int m_nResetState = 0;
    unsigned int m_nStartSn = 0;
    CString m_csCurSn = L"0", m_csStartSn = L"0", m_csEndSn = L"1999";
    std::wstring m_strCurSn = L"0", m_wstrStartSn = L"0", m_wstrEndSn = L"1999";
    int m_nCurSn = 0;
    int m_bHoldAtEnd = 1;  // with m_bStopAtEnd: hold at exactly the end value
    unsigned int m_nTextWidth = 1;
    unsigned int m_nDrawTextWidth = 1;
    unsigned int m_nEndSn = 1999;
    int m_nIncrement = 1;
    unsigned int m_nMarkCount = 1;
    unsigned int m_nMarkCountCurrent = 0;
    unsigned int m_nActualMarkCount = 0;
    int m_nHostData1 = 0, m_nHostData2 = 0, m_nHostData3 = 0;
    int m_nDigitBase = 0;  // 0 decimal, 1 upper-case hex, 2 lower-case hex, 3 user
    int m_bFilter = 0;
    CString m_csFilterPattern = L"*3\r\n*4\r\n";
    std::wstring m_strFilterPattern = L"*3\r\n*4\r\n";
    CString m_csSavedCurSn;
    int m_nLastMarkSn = -1;
    std::wstring m_wstrPrevSn;
    int m_bStopAtEnd = 0;
    int m_userDefineMaxSystem = 16;
    std::vector<std::wstring> m_wstrUserDefineChar = std::vector<std::wstring>(64);
    wchar_t m_szDigitBase[65] = {};
    std::vector<std::wstring> m_vFilterPatterns;

private:
    CounterFields Fields();
    void ResetToStart(const CTime& now);
    // m_nLastMarkSecs as a moment: its 32 bits are unsigned seconds, good until 2106.
    std::int64_t LastMarkSecs() const;
};
