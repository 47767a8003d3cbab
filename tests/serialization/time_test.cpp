// Times of day: stored as local hour, minute and second; read back as that time today.
#include "RecordFixture.h"

#include <atltime.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

const std::string kA = I32('a');

// Runs the C run-time in another zone for the length of a test. The zone strings mean the
// same in POSIX and in the run-time's own form: "JST-9" is nine hours east of UTC.
class InZone {
public:
    explicit InZone(const char* zone) {
        if (const char* old = std::getenv("TZ")) m_old = old;
        _putenv_s("TZ", zone);
        _tzset();
    }
    ~InZone() {
        _putenv_s("TZ", m_old.c_str());
        _tzset();
    }

private:
    std::string m_old;
};

std::string SavedTime(CTime time) {
    TestRecord record([&](SriBase& r) { r.AddProp("a", &time); });
    return Save(record, false);
}

std::string TimeRecord(int h, int m, int s) { return "{" + kA + I32(55) + I32(h) + I32(m) + I32(s) + "}"; }

bool IsToday(const CTime& t) {
    const CTime now = CTime::GetCurrentTime();
    return t.GetYear() == now.GetYear() && t.GetMonth() == now.GetMonth() && t.GetDay() == now.GetDay();
}

}  // namespace

TEST(TimeOfDay, StoredAsLocalHourMinuteSecond) {
    EXPECT_EQ(std::string("{a\0\0\0\x37\0\0\0\x0D\0\0\0\x2D\0\0\0\x1E\0\0\0}", 22),
              SavedTime(CTime(2021, 3, 4, 13, 45, 30)));
}

TEST(TimeOfDay, ReadsBackAsThatTimeToday) {
    CTime value(2001, 1, 1, 0, 0, 0);
    TestRecord record([&](SriBase& r) { r.AddProp("a", &value); });
    EXPECT_EQ(SRI_OK, Read(record, false, TimeRecord(13, 45, 30)));
    EXPECT_EQ(13, value.GetHour());
    EXPECT_EQ(45, value.GetMinute());
    EXPECT_EQ(30, value.GetSecond());
    EXPECT_TRUE(IsToday(value) || IsToday(value + CTimeSpan(1, 0, 0, 0)));  // read just before midnight
}

// The moment 0 is 09:00 in a zone nine hours east and 19:00 of the day before five hours
// west; each is stored as such and reads back as that time of day.
TEST(TimeOfDay, MomentZeroEastAndWestOfUtc) {
    struct Case {
        const char* zone;
        int hour;
    };
    for (const Case& c : {Case{"JST-9", 9}, Case{"EST5", 19}}) {
        InZone zone(c.zone);
        const std::string saved = SavedTime(CTime(0));
        EXPECT_EQ(TimeRecord(c.hour, 0, 0), saved) << c.zone;
        CTime value;
        TestRecord record([&](SriBase& r) { r.AddProp("a", &value); });
        EXPECT_EQ(SRI_OK, Read(record, false, saved)) << c.zone;
        EXPECT_EQ(c.hour, value.GetHour()) << c.zone;
        EXPECT_EQ(0, value.GetMinute()) << c.zone;
        EXPECT_TRUE(IsToday(value) || IsToday(value + CTimeSpan(1, 0, 0, 0))) << c.zone;
    }
}

TEST(TimeOfDay, AnImpossibleTimeLeavesTheField) {
    const int cases[][3] = {{24, 0, 0}, {0, 60, 0}, {0, 0, 60}, {-1, -1, -1}, {0, -1, 0}, {INT32_MIN, 0, 0}};
    for (const auto& c : cases) {
        const CTime before(2001, 2, 3, 4, 5, 6);
        CTime value = before;
        TestRecord record([&](SriBase& r) { r.AddProp("a", &value); });
        EXPECT_EQ(SRI_BAD_TIME, Read(record, false, TimeRecord(c[0], c[1], c[2]))) << c[0] << ":" << c[1];
        EXPECT_EQ(before, value);
    }
}
