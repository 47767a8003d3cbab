#include <atltime.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Sets the run-time's zone for one test; the zone of the suite comes back afterwards.
class Zone {
public:
    explicit Zone(const wchar_t* tz) {
        const wchar_t* old = _wgetenv(L"TZ");
        m_old = std::wstring(L"TZ=") + (old ? old : L"");
        Set((std::wstring(L"TZ=") + tz).c_str());
    }
    ~Zone() { Set(m_old.c_str()); }

private:
    static void Set(const wchar_t* assignment) {
        _wputenv(assignment);
        _tzset();
    }
    std::wstring m_old;
};

struct ZoneCase {
    const wchar_t* tz;
    int hoursEast;
    // Local fields of the epoch.
    int year, month, day, hour, dayOfWeek;
};

// In the Microsoft run-time's TZ form the offset is the one to add to local time to get UTC.
const ZoneCase kZones[] = {
    {L"CST-8", 8, 1970, 1, 1, 8, 5},     // Thursday
    {L"EST5", -5, 1969, 12, 31, 19, 4},  // Wednesday
    {L"UTC0", 0, 1970, 1, 1, 0, 5},
};

}  // namespace

TEST(CTimeZones, EpochReadsAsLocalFieldsEastAndWestOfUtc) {
    for (const ZoneCase& z : kZones) {
        SCOPED_TRACE(testing::Message() << CStringA(z.tz).GetString());
        Zone zone(z.tz);
        CTime epoch(0);
        EXPECT_EQ(0, epoch.GetTime());
        EXPECT_EQ(z.year, epoch.GetYear());
        EXPECT_EQ(z.month, epoch.GetMonth());
        EXPECT_EQ(z.day, epoch.GetDay());
        EXPECT_EQ(z.hour, epoch.GetHour());
        EXPECT_EQ(0, epoch.GetMinute());
        EXPECT_EQ(0, epoch.GetSecond());
        EXPECT_EQ(z.dayOfWeek, epoch.GetDayOfWeek());
        struct tm gmt;
        ASSERT_EQ(&gmt, epoch.GetGmtTm(&gmt));
        EXPECT_EQ(70, gmt.tm_year);
        EXPECT_EQ(0, gmt.tm_hour);
    }
}

TEST(CTimeZones, FieldsMakeTheMomentOfThatZone) {
    // 2024-02-29 13:45:10 UTC: 19782 days (54 years of 365, 13 leap days, 59 days of 2024)
    // of 86400 s, plus 49510 s.
    const __time64_t utc = 19782LL * 86400 + 49510;
    for (const ZoneCase& z : kZones) {
        SCOPED_TRACE(testing::Message() << CStringA(z.tz).GetString());
        Zone zone(z.tz);
        CTime t(2024, 2, 29, 13, 45, 10);
        EXPECT_EQ(utc - z.hoursEast * 3600, t.GetTime());
        EXPECT_EQ(13, t.GetHour());
        EXPECT_EQ(29, t.GetDay());
        EXPECT_EQ(5, t.GetDayOfWeek());  // a Thursday
        EXPECT_STREQ(L"2024-02-29 13:45:10 Thursday", t.Format(L"%Y-%m-%d %H:%M:%S %A").GetString());
    }
}

TEST(CTime, ImpossibleFieldsThrowInvalidArgument) {
    struct Fields {
        int y, mo, d, h, mi, s;
    };
    const Fields kBad[] = {
        {2023, 2, 29, 0, 0, 0}, {2024, 4, 31, 0, 0, 0},  {2024, 13, 1, 0, 0, 0}, {2024, 0, 1, 0, 0, 0},
        {2024, 1, 0, 0, 0, 0},  {2024, 1, 1, 24, 0, 0},  {2024, 1, 1, 0, 60, 0}, {2024, 1, 1, 0, 0, 60},
        {2024, 1, 1, -1, 0, 0}, {1969, 12, 31, 0, 0, 0}, {1900, 2, 29, 0, 0, 0},
    };
    for (const Fields& f : kBad) {
        SCOPED_TRACE(testing::Message()
                     << f.y << "-" << f.mo << "-" << f.d << " " << f.h << ":" << f.mi << ":" << f.s);
        bool thrown = false;
        try {
            CTime t(f.y, f.mo, f.d, f.h, f.mi, f.s);
        } catch (CInvalidArgException* e) {
            thrown = true;
            e->Delete();
        }
        EXPECT_TRUE(thrown);
    }
    Zone zone(L"UTC0");
    EXPECT_EQ(951782400, CTime(2000, 2, 29, 0, 0, 0).GetTime());  // 2000 is a leap year
}

TEST(CTime, SpansSplitIntoFieldsAndMoveMoments) {
    CTimeSpan span(1, 2, 3, 4);
    EXPECT_EQ(93784, span.GetTotalSeconds());
    EXPECT_EQ(1, span.GetDays());
    EXPECT_EQ(2, span.GetHours());
    EXPECT_EQ(26, span.GetTotalHours());
    EXPECT_EQ(3, span.GetMinutes());
    EXPECT_EQ(1563, span.GetTotalMinutes());
    EXPECT_EQ(4, span.GetSeconds());

    CTime a(1000), b = a + span;
    EXPECT_EQ(94784, b.GetTime());
    EXPECT_EQ(span, b - a);
    EXPECT_EQ(-93784, (a - b).GetTotalSeconds());
    EXPECT_EQ(a, b - span);
    EXPECT_TRUE(a < b && b > a && a <= a && a != b);
    b -= CTimeSpan(60);
    EXPECT_EQ(94724, b.GetTime());

    __time64_t before = _time64(nullptr);
    __time64_t now = CTime::GetCurrentTime().GetTime();
    EXPECT_LE(before, now);
    EXPECT_LE(now, _time64(nullptr));
}

TEST(CTime, FormatTooLongGivesEmptyText) {
    Zone zone(L"UTC0");
    EXPECT_STREQ(L"", CTime(0).Format(CString(L'x', 200)).GetString());
    EXPECT_STREQ(L"1970", CTime(0).Format(L"%Y").GetString());
}
