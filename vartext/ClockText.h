// The calendar and clock arithmetic behind the date and time elements. Everything here takes
// the moment as an argument, so callers decide when "now" is; the elements read the clock once
// per call and pass it in.
//
// Dates are counted in calendar days, never in seconds, so a daylight-saving change cannot move
// a day or a week number across midnight. A date shifted outside 2 January 1970 to
// 31 December 3000, the range the clock's own conversions cover, is held at the nearer end.
// Internal to the library; pure functions, any thread.
#pragma once

#include <afx.h>

#include <ctime>
#include <string>
#include <vector>

class CTime;

// The part of a date that a date element prints, by its stored code.
enum class DatePart {
    Year = 0,           // 2026
    YearOfCentury = 1,  // 26; 5 in 2005
    YearDigit = 2,      // 6
    Month = 3,
    Day = 4,
    DayOfYear = 5,     // 1 for 1 January
    Weekday = 6,       // Monday 1 to Sunday 7, always two digits
    WeekdayDigit = 7,  // Monday 1 to Sunday 7, one digit
    Week = 8,          // weeks begin on Sunday; week 1 holds 1 January
};
constexpr int kDatePartCount = 9;

// The unit of a date element's offset, by its stored code; other codes shift nothing.
enum class DateOffsetUnit { Years = 0, Months = 1, Days = 2 };

// A local calendar date with its time of day. Weekday is 0 for Sunday to 6 for Saturday.
struct LocalDay {
    int year = 1970, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
    int weekday = 4;
    int dayOfYear = 1;
};

LocalDay LocalDayOf(const std::tm& moment);
// The clock, read once: the one function here that is not pure.
LocalDay LocalNow();
LocalDay MakeLocalDay(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

// The moment shifted as a date element shifts it: whole years or months land at midnight, with
// a day the target month lacks carried into the next (31 January + 1 month = 3 March in a
// common year); days move the calendar date and keep the time of day; offset 0 or another
// unit code changes nothing.
LocalDay ShiftDay(const LocalDay& now, int unitCode, int offset);

// The number a date part prints, and its text: "%d" when padded is false, else the part's
// padded width (two digits for month, day, weekday and week, three for the day of the year).
// Weekday prints two digits and WeekdayDigit one whatever padded says. An unknown part code
// gives -1 and "Error Date Format".
int DatePartValue(const LocalDay& day, int partCode);
CString FormatDatePart(const LocalDay& day, int partCode, bool padded);

// The part of the clock that a time element prints, by its stored code.
enum class TimePart { Hour24 = 0, Hour12 = 1, Minute = 2, Second = 3, Section = 4 };

// Hour (0-23, or 1-12 with 0 shown as 12), minute or second; -1 for any other code.
int TimePartValue(const LocalDay& now, int partCode);
CString FormatTimePart(const LocalDay& now, int partCode, bool padded);

// The index of the first section whose start and end, taken as seconds of the day, hold
// secondOfDay (start <= s <= end), among the first `count` sections and no more than the
// shortest list; -1 when none does. A section that starts after it ends never matches.
int FindTimeSection(int secondOfDay, const std::vector<CTime>& starts, const std::vector<CTime>& ends,
                    std::size_t count);
