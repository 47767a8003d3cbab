/*
 * Turns calendar dates into day numbers and back, so that shifting a date is plain addition.
 * Fields go through DaysOf, which carries overflowing months and days, and then FromDays, which
 * clamps the day number and derives weekday and day of year from it. The value functions read a
 * finished LocalDay and the format functions print what those return. No state is kept between
 * calls.
 */
#include "vartext/ClockText.h"

#include <atltime.h>

#include <algorithm>
#include <cwchar>

namespace {

// Days since 1 January 1970 of a proleptic Gregorian date; month 1 to 12.
long long DaysFromCivil(long long y, long long m, long long d) {
    // Years are counted from 1 March, which puts the leap day at the end, so January and February
    // belong to the year before. 1 January 1970 becomes year 1969, with 306 days gone since March.
    y -= m <= 2;
    // Division truncates towards zero; taking off 399 first makes it round down for negative
    // years.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 400 years always have 146097 days. 719468 is the count from 1 March of year 0 to 1 January
    // 1970, which makes that day 0.
    return era * 146097 + doe - 719468;
}

struct Civil {
    long long year;
    int month, day;
};

// The inverse of DaysFromCivil. Day 59 becomes 719527, which is era 4, year 370 of it and day 0 of
// that March-based year: 1 March 1970.
Civil CivilFromDays(long long z) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    // Takes the leap days out before dividing by 365, so that the last day of a leap year does not
    // count as the next year.
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {yoe + era * 400 + (month <= 2), month, day};
}

const long long kFirstDay = DaysFromCivil(1970, 1, 2);
const long long kLastDay = DaysFromCivil(3000, 12, 31);

// The time of day is copied as it is, also when the date is clamped; hours past 23 do not carry
// into the day.
LocalDay FromDays(long long days, const LocalDay& timeOfDay) {
    days = std::clamp(days, kFirstDay, kLastDay);
    const Civil c = CivilFromDays(days);
    LocalDay out = timeOfDay;
    out.year = static_cast<int>(c.year);
    out.month = c.month;
    out.day = c.day;
    // Day 0 gives 11 % 7 = 4, Thursday; day 3 gives 14 % 7 = 0, Sunday.
    out.weekday = static_cast<int>((days % 7 + 11) % 7);  // 1 January 1970 was a Thursday
    out.dayOfYear = static_cast<int>(days - DaysFromCivil(c.year, 1, 1)) + 1;
    return out;
}

// A day number from fields that may overflow their ranges: the month carries into the year,
// and a day the month lacks carries into the next month.
long long DaysOf(long long year, long long month, long long day) {
    // Months are counted from 0 so that they divide by 12. Month 0 of 2026 gives 24311, which is
    // year 2025 and month 12.
    const long long months = year * 12 + (month - 1);
    const long long y = months >= 0 ? months / 12 : (months - 11) / 12;
    // The day is added to the first of the month: 31 February 2026 is 1 February plus 30 days, 3
    // March.
    return DaysFromCivil(y, months - y * 12 + 1, 1) + day - 1;
}

LocalDay Midnight(const LocalDay& day) {
    LocalDay out = day;
    out.hour = out.minute = out.second = 0;
    return out;
}

CString Number(const wchar_t* format, int value) {
    CString text;
    text.Format(format, value);
    return text;
}

}  // namespace

LocalDay MakeLocalDay(int year, int month, int day, int hour, int minute, int second) {
    LocalDay time;
    time.hour = hour;
    time.minute = minute;
    time.second = second;
    return FromDays(DaysOf(year, month, day), time);
}

// Weekday and day of year are computed anew from the date; those in the tm are not read.
LocalDay LocalDayOf(const std::tm& moment) {
    return MakeLocalDay(moment.tm_year + 1900, moment.tm_mon + 1, moment.tm_mday, moment.tm_hour,
                        moment.tm_min, moment.tm_sec);
}

LocalDay LocalNow() {
    std::tm local{};
    CTime::GetCurrentTime().GetLocalTm(&local);
    return LocalDayOf(local);
}

LocalDay ShiftDay(const LocalDay& now, int unitCode, int offset) {
    // Must come before the switch: a shift by 0 years or months would otherwise set the time to
    // midnight.
    if (offset == 0) return now;
    switch (static_cast<DateOffsetUnit>(unitCode)) {
        case DateOffsetUnit::Years:
            // Widened before adding, so that no stored offset can overflow an int; FromDays clamps
            // the result.
            return FromDays(DaysOf(now.year + static_cast<long long>(offset), now.month, now.day),
                            Midnight(now));
        case DateOffsetUnit::Months:
            return FromDays(DaysOf(now.year, now.month + static_cast<long long>(offset), now.day),
                            Midnight(now));
        case DateOffsetUnit::Days:
            return FromDays(DaysOf(now.year, now.month, now.day) + offset, now);
        default:
            return now;
    }
}

int DatePartValue(const LocalDay& day, int partCode) {
    const int isoWeekday = day.weekday == 0 ? 7 : day.weekday;
    switch (static_cast<DatePart>(partCode)) {
        case DatePart::Year:
            return day.year;
        case DatePart::YearOfCentury:
            return day.year % 100;
        case DatePart::YearDigit:
            return day.year % 10;
        case DatePart::Month:
            return day.month;
        case DatePart::Day:
            return day.day;
        case DatePart::DayOfYear:
            return day.dayOfYear;
        case DatePart::Weekday:
        case DatePart::WeekdayDigit:
            return isoWeekday;
        case DatePart::Week: {
            // w: the weekday of 1 January, Sunday 1 to Saturday 7.
            const int n = day.dayOfYear - 1;
            // The remainder of a negative number is negative, hence the + 7. Sunday 4 January 2026
            // has n = 3, so w = 5 (Thursday), and (3 + 4) / 7 + 1 puts it in week 2.
            const int w = ((day.weekday - n) % 7 + 7) % 7 + 1;
            return (n + w - 1) / 7 + 1;
        }
        default:
            return -1;
    }
}

CString FormatDatePart(const LocalDay& day, int partCode, bool padded) {
    // The format of each part, suppressed and padded.
    static constexpr const wchar_t* kFormats[kDatePartCount][2] = {
        {L"%d", L"%d"},   {L"%d", L"%d"},     {L"%d", L"%d"},     {L"%d", L"%02d"}, {L"%d", L"%02d"},
        {L"%d", L"%03d"}, {L"%02d", L"%02d"}, {L"%01d", L"%01d"}, {L"%d", L"%02d"},
    };
    // Guards the table, whose rows are indexed by the part code and so must follow the order of
    // DatePart.
    if (partCode < 0 || partCode >= kDatePartCount) return L"Error Date Format";
    return Number(kFormats[partCode][padded ? 1 : 0], DatePartValue(day, partCode));
}

int TimePartValue(const LocalDay& now, int partCode) {
    switch (static_cast<TimePart>(partCode)) {
        case TimePart::Hour24:
            return now.hour;
        case TimePart::Hour12:
            // 0 and 12 both show 12; 13 shows 1.
            return now.hour % 12 == 0 ? 12 : now.hour % 12;
        case TimePart::Minute:
            return now.minute;
        case TimePart::Second:
            return now.second;
        default:
            return -1;
    }
}

CString FormatTimePart(const LocalDay& now, int partCode, bool padded) {
    // Section has no number of its own here and gives an empty text, as unknown codes do.
    if (partCode < 0 || partCode > static_cast<int>(TimePart::Second)) return CString();
    return Number(padded ? L"%02d" : L"%d", TimePartValue(now, partCode));
}

int FindTimeSection(int secondOfDay, const std::vector<CTime>& starts, const std::vector<CTime>& ends,
                    std::size_t count) {
    const auto ofDay = [](const CTime& t) { return t.GetHour() * 3600 + t.GetMinute() * 60 + t.GetSecond(); };
    count = (std::min)({count, starts.size(), ends.size()});
    for (std::size_t i = 0; i < count; ++i) {
        // Dates are ignored and both ends count: 08:00 to 16:00 holds 28800 to 57600. Where
        // sections touch or overlap, the earlier index wins.
        if (ofDay(starts[i]) <= secondOfDay && secondOfDay <= ofDay(ends[i])) return static_cast<int>(i);
    }
    return -1;
}
