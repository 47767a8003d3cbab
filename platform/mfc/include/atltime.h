// CTime and CTimeSpan: a moment as seconds since 1970-01-01 00:00 UTC, and a length of time.
//
// Calendar fields are read and built in local time through the C run-time, so they follow the
// run-time's zone (TZ, _tzset). Constructing from fields that name no real moment (month 13,
// 30 February, 24:00, a year before 1970) throws a new CInvalidArgException; so does Format of a
// moment that the run-time cannot express in local time. Values are plain copies: any thread.
#pragma once

#include <ctime>

#include "afx.h"

class DAXMFC_API CTimeSpan {
public:
    CTimeSpan() noexcept = default;
    CTimeSpan(__time64_t time) noexcept : m_timeSpan(time) {}
    CTimeSpan(LONG lDays, int nHours, int nMins, int nSecs) noexcept
        : m_timeSpan(((static_cast<__time64_t>(lDays) * 24 + nHours) * 60 + nMins) * 60 + nSecs) {}

    LONGLONG GetDays() const noexcept { return m_timeSpan / (24 * 3600); }
    LONGLONG GetTotalHours() const noexcept { return m_timeSpan / 3600; }
    LONG GetHours() const noexcept { return static_cast<LONG>(GetTotalHours() - GetDays() * 24); }
    LONGLONG GetTotalMinutes() const noexcept { return m_timeSpan / 60; }
    LONG GetMinutes() const noexcept { return static_cast<LONG>(GetTotalMinutes() - GetTotalHours() * 60); }
    LONGLONG GetTotalSeconds() const noexcept { return m_timeSpan; }
    LONG GetSeconds() const noexcept { return static_cast<LONG>(GetTotalSeconds() - GetTotalMinutes() * 60); }
    __time64_t GetTimeSpan() const noexcept { return m_timeSpan; }

    CTimeSpan operator+(CTimeSpan span) const noexcept { return m_timeSpan + span.m_timeSpan; }
    CTimeSpan operator-(CTimeSpan span) const noexcept { return m_timeSpan - span.m_timeSpan; }
    CTimeSpan& operator+=(CTimeSpan span) noexcept { return *this = *this + span; }
    CTimeSpan& operator-=(CTimeSpan span) noexcept { return *this = *this - span; }
    auto operator<=>(const CTimeSpan&) const noexcept = default;

private:
    __time64_t m_timeSpan = 0;
};

class DAXMFC_API CTime {
public:
    static CTime WINAPI GetCurrentTime() noexcept;

    CTime() noexcept = default;
    CTime(__time64_t time) noexcept : m_time(time) {}
    // Local calendar fields; nDST -1 lets the run-time decide whether summer time applies.
    CTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec, int nDST = -1);

    __time64_t GetTime() const noexcept { return m_time; }

    // Each field of the local time; -1 when the run-time cannot convert the moment.
    int GetYear() const noexcept;
    int GetMonth() const noexcept;
    int GetDay() const noexcept;
    int GetHour() const noexcept;
    int GetMinute() const noexcept;
    int GetSecond() const noexcept;
    int GetDayOfWeek() const noexcept;  // 1 is Sunday

    // Fill *ptm and return it; null when ptm is null or the moment cannot be converted.
    struct tm* GetGmtTm(struct tm* ptm) const;
    struct tm* GetLocalTm(struct tm* ptm) const;

    // The local time through wcsftime; results longer than 127 characters give an empty text.
    CString Format(LPCTSTR pszFormat) const;

    CTime& operator+=(CTimeSpan span) noexcept { return *this = *this + span; }
    CTime& operator-=(CTimeSpan span) noexcept { return *this = *this - span; }
    CTime operator+(CTimeSpan span) const noexcept { return m_time + span.GetTimeSpan(); }
    CTime operator-(CTimeSpan span) const noexcept { return m_time - span.GetTimeSpan(); }
    CTimeSpan operator-(CTime time) const noexcept { return m_time - time.m_time; }
    auto operator<=>(const CTime&) const noexcept = default;

private:
    int LocalField(int tm::*field) const noexcept;

    __time64_t m_time = 0;
};
