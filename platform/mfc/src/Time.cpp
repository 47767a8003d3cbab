/*
 * Converts between a 64-bit count of seconds since 1970 and calendar fields. The constructor
 * checks its local fields before the run-time turns them into m_time; the field getters and Format
 * break m_time down again on each call. A time that cannot be converted gives -1 from the getters,
 * null from GetGmtTm and GetLocalTm, and an exception from Format.
 */
#include <atltime.h>

namespace {

// 2000 is a leap year by the last test, 2100 is not.
bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month must already be known to be 1 to 12, since it indexes the table; NamesARealDay checks
// it first.
int DaysInMonth(int year, int month) {
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// The run-time would quietly roll 30 February over into March; a marked date must not move.
bool NamesARealDay(int year, int month, int day, int hour, int minute, int second) {
    return year >= 1970 && year <= 3000 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(year, month) && hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 &&
           second >= 0 && second <= 59;
}

}  // namespace

CTime WINAPI CTime::GetCurrentTime() noexcept { return CTime(_time64(nullptr)); }

CTime::CTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec, int nDST) {
    if (!NamesARealDay(nYear, nMonth, nDay, nHour, nMin, nSec)) AfxThrowInvalidArgException();
    struct tm fields = {};
    // The run-time counts years from 1900 and months from 0: March 2024 becomes 124 and 2.
    fields.tm_year = nYear - 1900;
    fields.tm_mon = nMonth - 1;
    fields.tm_mday = nDay;
    fields.tm_hour = nHour;
    fields.tm_min = nMin;
    fields.tm_sec = nSec;
    // A negative value lets the run-time decide whether daylight saving time applies.
    fields.tm_isdst = nDST;
    m_time = _mktime64(&fields);
    // Local midnight of 1 January 1970 east of Greenwich lies before the epoch.
    if (m_time == -1) AfxThrowInvalidArgException();
}

struct tm* CTime::GetGmtTm(struct tm* ptm) const {
    if (!ptm) return nullptr;
    return _gmtime64_s(ptm, &m_time) == 0 ? ptm : nullptr;
}

struct tm* CTime::GetLocalTm(struct tm* ptm) const {
    if (!ptm) return nullptr;
    return _localtime64_s(ptm, &m_time) == 0 ? ptm : nullptr;
}

// The member pointer picks the field to return. Callers that add an offset must test for -1 first,
// or a failed month would come out as 0.
int CTime::LocalField(int tm::*field) const noexcept {
    struct tm local;
    return GetLocalTm(&local) ? local.*field : -1;
}

int CTime::GetYear() const noexcept {
    int year = LocalField(&tm::tm_year);
    return year == -1 ? -1 : year + 1900;
}
int CTime::GetMonth() const noexcept {
    int month = LocalField(&tm::tm_mon);
    return month == -1 ? -1 : month + 1;
}
int CTime::GetDay() const noexcept { return LocalField(&tm::tm_mday); }
int CTime::GetHour() const noexcept { return LocalField(&tm::tm_hour); }
int CTime::GetMinute() const noexcept { return LocalField(&tm::tm_min); }
int CTime::GetSecond() const noexcept { return LocalField(&tm::tm_sec); }
// Sunday is 1 and Saturday 7, one more than the run-time's numbering.
int CTime::GetDayOfWeek() const noexcept {
    int day = LocalField(&tm::tm_wday);
    return day == -1 ? -1 : day + 1;
}

CString CTime::Format(LPCTSTR pszFormat) const {
    if (!pszFormat) return CString();
    struct tm local;
    if (!GetLocalTm(&local)) AfxThrowInvalidArgException();
    wchar_t text[128];
    // Wine's run-time reports a cut result as full length and leaves it unterminated.
    size_t n = wcsftime(text, std::size(text), pszFormat, &local);
    // Text longer than 127 characters comes back as an empty string, not cut short.
    return n > 0 && n < std::size(text) ? CString(text, static_cast<int>(n)) : CString();
}
