// COleDateTime: a date and time as an automation DATE (days since 1899-12-30, the time of day as
// the fraction) with a status.
//
// Parsing and formatting go through the system's automation date conversions, so they follow
// the locale that is passed (the user's default unless said otherwise). A failed parse or an
// impossible date leaves the value 0 with the status invalid; nothing is thrown. Values are
// plain copies: any thread.
#pragma once

#include <oleauto.h>

#include "afxmfcapi.h"
#include "afxstr.h"

class DAXMFC_API COleDateTime {
public:
    enum DateTimeStatus { error = -1, valid = 0, invalid = 1, null = 2 };

    static COleDateTime WINAPI GetCurrentTime();

    COleDateTime() noexcept = default;
    COleDateTime(DATE dtSrc) noexcept : m_dt(dtSrc) {}
    COleDateTime(const SYSTEMTIME& systimeSrc) noexcept;
    COleDateTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec) noexcept;

    DateTimeStatus GetStatus() const noexcept { return m_status; }
    void SetStatus(DateTimeStatus status) noexcept { m_status = status; }
    // 0 when the fields name a real moment from year 100 to 9999, else 1 (and the status invalid).
    int SetDateTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec) noexcept;

    // dwFlags: 0, LOCALE_NOUSEROVERRIDE, VAR_TIMEVALUEONLY or VAR_DATEVALUEONLY. Returns false
    // and makes the value invalid when the text is not a date and time.
    bool ParseDateTime(LPCTSTR lpszDate, DWORD dwFlags = 0, LCID lcid = LANG_USER_DEFAULT) noexcept;
    // The system's text for the value; empty for a null value, "Invalid DateTime" for an
    // invalid one.
    CString Format(DWORD dwFlags = 0, LCID lcid = LANG_USER_DEFAULT) const;

    // Order in time. Days before 1899-12-30 are negative with a positive time of day, so the
    // raw numbers do not order them; the comparisons do.
    bool operator==(const COleDateTime& date) const noexcept { return Linear() == date.Linear(); }
    bool operator!=(const COleDateTime& date) const noexcept { return !(*this == date); }
    bool operator<(const COleDateTime& date) const noexcept { return Linear() < date.Linear(); }
    bool operator>(const COleDateTime& date) const noexcept { return date < *this; }
    bool operator<=(const COleDateTime& date) const noexcept { return !(date < *this); }
    bool operator>=(const COleDateTime& date) const noexcept { return !(*this < date); }
    operator DATE() const noexcept { return m_dt; }

    DATE m_dt = 0;
    DateTimeStatus m_status = valid;

private:
    double Linear() const noexcept;
};
