// Dates and times of the date and time elements, as tables of fixed moments. Expected texts are
// read off a calendar by hand.
#include "vartext/ClockText.h"

#include <atltime.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace {

struct DateRow {
    LocalDay day;
    int part;
    const wchar_t* suppressed;  // m_bLeadZero set
    const wchar_t* padded;      // m_bLeadZero clear
};

TEST(DateParts, PrintAsTheirFormatsSay) {
    const LocalDay mar3 = MakeLocalDay(2026, 3, 3, 9, 5, 7);        // a Tuesday
    const LocalDay sunday = MakeLocalDay(2026, 3, 8);               // a Sunday
    const LocalDay y2005 = MakeLocalDay(2005, 1, 1);                // a Saturday
    const LocalDay jan2 = MakeLocalDay(2005, 1, 2);                 // Sunday after a Saturday 1 January
    const LocalDay dec31 = MakeLocalDay(2024, 12, 31, 23, 59, 59);  // leap year
    const DateRow rows[] = {
        {mar3, 0, L"2026", L"2026"},
        {mar3, 1, L"26", L"26"},
        {y2005, 1, L"5", L"5"},
        {mar3, 2, L"6", L"6"},
        {mar3, 3, L"3", L"03"},
        {mar3, 4, L"3", L"03"},
        {mar3, 5, L"62", L"062"},
        {dec31, 5, L"366", L"366"},
        {y2005, 5, L"1", L"001"},
        {mar3, 6, L"02", L"02"},
        {sunday, 6, L"07", L"07"},
        {sunday, 7, L"7", L"7"},
        {y2005, 8, L"1", L"01"},
        {jan2, 8, L"2", L"02"},
        {mar3, 8, L"10", L"10"},
        {dec31, 8, L"53", L"53"},
        {mar3, 9, L"Error Date Format", L"Error Date Format"},
        {mar3, -1, L"Error Date Format", L"Error Date Format"},
    };
    for (const DateRow& r : rows) {
        SCOPED_TRACE(testing::Message()
                     << r.day.year << "-" << r.day.month << "-" << r.day.day << " part " << r.part);
        EXPECT_STREQ(r.suppressed, FormatDatePart(r.day, r.part, false).GetString());
        EXPECT_STREQ(r.padded, FormatDatePart(r.day, r.part, true).GetString());
    }
}

struct ShiftRow {
    LocalDay from;
    int unit, offset;
    int year, month, day, hour, minute;
};

TEST(DateOffsets, MoveByCalendarUnits) {
    const LocalDay jan31 = MakeLocalDay(2026, 1, 31, 14, 20);
    const LocalDay leap = MakeLocalDay(2024, 2, 29, 10, 0);
    const LocalDay mar1 = MakeLocalDay(2026, 3, 1, 0, 30);
    const ShiftRow rows[] = {
        {jan31, 1, 1, 2026, 3, 3, 0, 0},  // February lacks the 31st
        {MakeLocalDay(2024, 1, 31), 1, 1, 2024, 3, 2, 0, 0},
        {MakeLocalDay(2026, 1, 15, 8, 0), 1, -1, 2025, 12, 15, 0, 0},
        {MakeLocalDay(2026, 1, 15), 1, -25, 2023, 12, 15, 0, 0},
        {leap, 0, 1, 2025, 3, 1, 0, 0},
        {leap, 0, 4, 2028, 2, 29, 0, 0},
        {mar1, 2, -1, 2026, 2, 28, 0, 30},  // days keep the time of day
        {MakeLocalDay(2024, 12, 31, 23, 0), 2, 1, 2025, 1, 1, 23, 0},
        {jan31, 2, 0, 2026, 1, 31, 14, 20},  // no offset, nothing moves
        {jan31, 7, 5, 2026, 1, 31, 14, 20},  // an unknown unit moves nothing
        {jan31, 0, -200, 1970, 1, 2, 0, 0},  // held at the start of the clock's range
        {jan31, 0, 2000000000, 3000, 12, 31, 0, 0},
    };
    for (const ShiftRow& r : rows) {
        SCOPED_TRACE(testing::Message() << "unit " << r.unit << " offset " << r.offset);
        const LocalDay to = ShiftDay(r.from, r.unit, r.offset);
        EXPECT_EQ(r.year, to.year);
        EXPECT_EQ(r.month, to.month);
        EXPECT_EQ(r.day, to.day);
        EXPECT_EQ(r.hour, to.hour);
        EXPECT_EQ(r.minute, to.minute);
    }
    // The shifted day's weekday and day of the year follow its new date.
    const LocalDay feb28 = ShiftDay(mar1, 2, -1);
    EXPECT_EQ(6, feb28.weekday);  // Saturday
    EXPECT_EQ(59, feb28.dayOfYear);
}

TEST(TimeParts, PrintAsTheirFormatsSay) {
    struct Row {
        int hour, minute, second, part;
        const wchar_t *suppressed, *padded;
    } rows[] = {
        {0, 15, 0, 0, L"0", L"00"}, {0, 15, 0, 1, L"12", L"12"}, {13, 5, 9, 0, L"13", L"13"},
        {13, 5, 9, 1, L"1", L"01"}, {12, 0, 0, 1, L"12", L"12"}, {13, 5, 9, 2, L"5", L"05"},
        {13, 5, 9, 3, L"9", L"09"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.hour << ":" << r.minute << " part " << r.part);
        const LocalDay t = MakeLocalDay(2026, 6, 1, r.hour, r.minute, r.second);
        EXPECT_STREQ(r.suppressed, FormatTimePart(t, r.part, false).GetString());
        EXPECT_STREQ(r.padded, FormatTimePart(t, r.part, true).GetString());
    }
}

TEST(TimeSections, FirstSectionHoldingTheSecondWins) {
    const auto at = [](int h, int m, int s) { return CTime(2026, 6, 1, h, m, s); };
    const std::vector<CTime> starts = {at(8, 0, 0), at(12, 0, 0), at(18, 0, 0), at(6, 0, 0)};
    const std::vector<CTime> ends = {at(11, 59, 59), at(17, 0, 0), at(7, 0, 0), at(23, 0, 0)};
    const auto s = [](int h, int m, int sec) { return h * 3600 + m * 60 + sec; };
    EXPECT_EQ(1, FindTimeSection(s(12, 0, 0), starts, ends, 4));
    EXPECT_EQ(1, FindTimeSection(s(17, 0, 0), starts, ends, 4));
    EXPECT_EQ(0, FindTimeSection(s(8, 0, 0), starts, ends, 4));  // before the later section 3
    EXPECT_EQ(3, FindTimeSection(s(17, 0, 1), starts, ends, 4));
    EXPECT_EQ(-1, FindTimeSection(s(17, 0, 1), starts, ends, 3));  // section 2 ends before it starts
    EXPECT_EQ(-1, FindTimeSection(s(23, 30, 0), starts, ends, 4));
    EXPECT_EQ(-1, FindTimeSection(s(9, 0, 0), starts, {}, 4));  // the shortest list decides
}

// Just after midnight in summer, local midnight of 1 January lies a whole number of days plus
// the daylight-saving hour back; counting seconds would give the day before. The system takes
// the dates of the change from the zone the process started in (the run of this suite with
// TZ=America/Los_Angeles); the run-time library takes its offsets from TZ.
TEST(DaylightSaving, DayAndWeekCountCalendarDays) {
    TIME_ZONE_INFORMATION zone{};
    if (GetTimeZoneInformation(&zone) == TIME_ZONE_ID_UNKNOWN || zone.DaylightDate.wMonth == 0)
        GTEST_SKIP() << "the process started in a zone without daylight saving";
    _wputenv(L"TZ=PST8PDT");
    _tzset();
    struct Row {
        std::int64_t utc;  // seconds since 1970
        int day, dayOfYear, week;
    } rows[] = {
        {1782891000, 1, 182, 27},  // 2026-07-01 00:30 PDT (07:30 UTC), a Wednesday
        {1783495800, 8, 189, 28},  // 2026-07-08 00:30 PDT
        {1767256200, 1, 1, 1},     // 2026-01-01 00:30 PST
    };
    for (const Row& r : rows) {
        const __time64_t t = r.utc;
        std::tm local{};
        ASSERT_EQ(0, _localtime64_s(&local, &t));
        const LocalDay day = LocalDayOf(local);
        EXPECT_EQ(r.day, day.day) << r.utc;
        EXPECT_EQ(0, day.hour) << r.utc;
        EXPECT_EQ(r.dayOfYear, DatePartValue(day, 5)) << r.utc;
        EXPECT_EQ(r.week, DatePartValue(day, 8)) << r.utc;
    }
    _wputenv(L"TZ=");
    _tzset();
}

}  // namespace
