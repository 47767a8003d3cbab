// TEXT_CARVIN_PAR: the vehicle identification number element (kind 11). The number is 17
// characters: eight fixed ones, a check digit, a fixed part and the digits of a counter. The
// counter is the serial-number counter (vartext/TextSnPar.h: alphabets, steps, wrap or stop,
// repeat count, skip filter, hold at the end) in fields of its own, without timed or hourly
// resets. The check digit follows the published North-American rule: letters count by a fixed
// table, positions are weighted, the sum is taken modulo 11, and 10 is written "X".
//
// m_nCarVinLayout (set by the host, not stored) splits positions 10 to 17: 0 is a fixed part of
// 2 and 6 counter digits, 1 is 3 and 5, 2 is 5 and 3; any other layout checks "1D" and
// "000000". The text prints the whole fixed parts and the shown counter whatever their lengths;
// only a well-formed number (eight fixed characters, the layout's lengths) gets a real check
// digit, any other the digit 0.
//
// Ownership, failure and threads as TEXT_SN_PAR: GotoNext returns 0 when the filter lets no
// value pass and, with stop and hold set, once the end value has been given (the counter stays
// there with m_bCarSnEndReset raised, until the host starts it again with CarSnChange): there is
// no reset judge to ask the operator, and a number is never marked twice. Nothing throws; the
// host's thread only.
#pragma once

#include <string>
#include <vector>

#include "vartext/TextElement.h"

struct CounterFields;

class AFX_EXT_CLASS TEXT_CARVIN_PAR : public TEXT_ELEMENT {
public:
    TEXT_CARVIN_PAR();
    TEXT_CARVIN_PAR(const TEXT_CARVIN_PAR& other);
    TEXT_CARVIN_PAR& operator=(const TEXT_CARVIN_PAR& other);
    ~TEXT_CARVIN_PAR() override;

    void AddAllProp(bool bForRead) override;
    TEXT_ELEMENT* Clone() override;
    CString GetText() override;         // FormatCurSn
    CString GetDescription() override;  // the label of "IDC_RD_SERTXT", ":" and the number
    int GotoNext() override;
    void SyncAfterMark(int n) override;  // the counter becomes history entry n
    void SetArrayMaxSn() override;       // the class-wide maximum becomes m_nCurCarSn
    virtual void Copy(const TEXT_CARVIN_PAR& other);
    using TEXT_ELEMENT::Copy;

    // The whole number: fixed eight, check digit, fixed part, shown counter.
    CString FormatCurSn();
    CString CarSnPlus(int nStep, bool bFilter);
    int CarSnChange(int nMode);
    void UpdateDigitBaseArray();
    void SetArrayMaxSn(int n);
    int GetArrayMaxSn();
    void SetLastMarkSn(int n);
    // The check value of 17 characters into *check (0 to 10): 1, or -1 when a character is
    // neither a digit nor a letter, with *check untouched.
    int VinCalc(char* vin, char* check);

    static int n_ObjCount;        // live vehicle-number elements
    static int m_iArrayMaxCarSn;  // stored by every element: reading one sets it

    int m_nLastCarVinMarkSecs = 0;  // construction time in unsigned seconds since 1970 UTC; kept for the host
    int m_bCarSnEndReset = 0;       // set when the counter is held at its end
    int m_nCarResetState = 0;
    unsigned int m_nStartCarSn = 0;
    int m_nCarVinLayout = 0;
    CString m_csCurCarSn = L"0", m_csStartCarSn = L"0", m_csEndCarSn = L"999999";
    std::wstring m_wstrFixEightChar;
    std::wstring m_wstrFixTenElevenChar;
    std::wstring m_strCurCarSn = L"0", m_wstrStartCarSn = L"0", m_wstrEndCarSn = L"999999";
    int m_nCurCarSn = 0;
    int m_bCarHoldAtEnd = 1;
    unsigned int m_nTextCarSnWidth = 1;
    unsigned int m_nDrawCarSnTextWidth = 1;
    unsigned int m_nEndCarSn = 1999;
    int m_nCarSnIncrement = 1;
    unsigned int m_nCarVinMarkCount = 1;
    unsigned int m_nMarkCarVinCountCurrent = 0;
    unsigned int m_nActualCarVinMarkCount = 0;
    int m_nHostData1 = 0, m_nHostData2 = 0, m_nHostData3 = 0;
    int m_nCarSnDigitBase = 0;
    int m_bCarSnFilter = 0;
    CString m_csCarSnFilterPattern = L"*3\r\n*4\r\n";
    std::wstring m_wstrCarSnFilterPattern = L"*3\r\n*4\r\n";
    CString m_csSavedCurCarSn;
    int m_nLastMarkCarSn = -1;
    std::wstring m_wstrPrevCarSn;
    int m_bCarSnStopAtEnd = 0;
    int m_userCarSnDefineMaxSystem = 16;
    std::vector<std::wstring> m_wstrCarSnUserDefineChar = std::vector<std::wstring>(64);
    wchar_t m_szDigitBase[65] = {};
    std::vector<std::wstring> m_vFilterPatterns;

private:
    CounterFields Fields();
};
