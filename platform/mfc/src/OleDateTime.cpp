/*
 * Stores a moment as an OLE date, in which the whole part counts days from 30 December 1899 and
 * the fraction is the time of day, together with a status. SetDateTime and ParseDateTime set both
 * members, and a failed conversion leaves 0 and invalid. Format consults the status before it
 * converts.
 */
#include <afxdisp.h>

#include <cmath>

COleDateTime WINAPI COleDateTime::GetCurrentTime() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    return COleDateTime(now);
}

COleDateTime::COleDateTime(const SYSTEMTIME& systimeSrc) noexcept {
    if (!SystemTimeToVariantTime(const_cast<SYSTEMTIME*>(&systimeSrc), &m_dt)) {
        m_dt = 0;
        m_status = invalid;
    }
}

COleDateTime::COleDateTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec) noexcept {
    SetDateTime(nYear, nMonth, nDay, nHour, nMin, nSec);
}

int COleDateTime::SetDateTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec) noexcept {
    // The system conversion carries days over (31 April becomes 1 May); a date must name itself.
    static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // So 2024 and 2000 are leap years, and 1900 is not.
    const bool leap = (nYear % 4 == 0 && nYear % 100 != 0) || nYear % 400 == 0;
    // The month is tested before it indexes kDays, and the order must stay so. The table allows 29
    // days in February; the extra clause refuses 29 February 2023.
    const bool fields = nYear >= 100 && nYear <= 9999 && nMonth >= 1 && nMonth <= 12 && nDay >= 1 &&
                        nDay <= kDays[nMonth - 1] && !(nMonth == 2 && nDay == 29 && !leap) && nHour >= 0 &&
                        nHour <= 23 && nMin >= 0 && nMin <= 59 && nSec >= 0 && nSec <= 59;
    SYSTEMTIME time{};
    // Copied after the check, because the cast to WORD would turn -1 into 65535.
    if (fields) {
        time.wYear = static_cast<WORD>(nYear);
        time.wMonth = static_cast<WORD>(nMonth);
        time.wDay = static_cast<WORD>(nDay);
        time.wHour = static_cast<WORD>(nHour);
        time.wMinute = static_cast<WORD>(nMin);
        time.wSecond = static_cast<WORD>(nSec);
    }
    if (!fields || !SystemTimeToVariantTime(&time, &m_dt)) {
        m_dt = 0;
        m_status = invalid;
        // Zero means success here, the opposite sense to ParseDateTime's result.
        return 1;
    }
    m_status = valid;
    return 0;
}

bool COleDateTime::ParseDateTime(LPCTSTR lpszDate, DWORD dwFlags, LCID lcid) noexcept {
    DATE date = 0;
    if (!lpszDate || FAILED(VarDateFromStr(const_cast<OLECHAR*>(lpszDate), lcid, dwFlags, &date))) {
        m_dt = 0;
        m_status = invalid;
        return false;
    }
    m_dt = date;
    m_status = valid;
    return true;
}

CString COleDateTime::Format(DWORD dwFlags, LCID lcid) const {
    if (m_status == null) return CString();
    if (m_status != valid) return CString(L"Invalid DateTime");
    BSTR text = nullptr;
    if (FAILED(VarBstrFromDate(m_dt, lcid, dwFlags, &text))) return CString();
    CString result(text);
    SysFreeString(text);
    return result;
}

// Before day zero an OLE date's fraction still counts forward from midnight: -1.25 is 06:00 on 29
// December 1899. This gives -1 + 0.25 = -0.75, a value that rises steadily with time and can be
// compared or subtracted.
double COleDateTime::Linear() const noexcept {
    const double day = std::trunc(m_dt);
    return day + std::fabs(m_dt - day);
}
