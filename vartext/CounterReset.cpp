/*
 * Decides when resets are due by comparing moments, and finds the next ones by rebuilding a local
 * date with another moment's time of day. Nothing is stored; callers keep the moments.
 */
#include "vartext/CounterReset.h"

#include <ctime>

namespace counter {
namespace {

std::tm Local(std::int64_t moment) {
    std::tm fields{};
    const __time64_t t = moment;
    // A moment that cannot be converted gives all-zero fields.
    if (_localtime64_s(&fields, &t) != 0) fields = {};
    return fields;
}

// The moment at `day`'s date plus `days`, at the time of day of `clock`.
std::int64_t AtTimeOfDay(std::int64_t day, std::int64_t clock, int days) {
    std::tm date = Local(day);
    const std::tm time = Local(clock);
    // May pass the month's end: _mktime64 turns 32 January into 1 February.
    date.tm_mday += days;
    date.tm_hour = time.tm_hour;
    date.tm_min = time.tm_min;
    date.tm_sec = time.tm_sec;
    // Lets the run-time decide about summer time for the new date.
    date.tm_isdst = -1;
    const __time64_t t = _mktime64(&date);
    return t == -1 ? clock + 86400LL * days : t;
}

}  // namespace

bool TimedResetDue(std::int64_t lastMark, std::int64_t moment, std::int64_t now) {
    return lastMark < moment && moment <= now;
}

bool HourlyResetDue(std::int64_t lastMark, std::int64_t now) {
    if (lastMark >= now) return false;
    const int lastHour = Local(lastMark).tm_hour;
    const int hour = Local(now).tm_hour;
    // 09:59 to 10:00 is due, 10:05 to 10:50 is not.
    return (lastHour == 23 && hour == 0) || lastHour < hour;
}

std::int64_t NextOccurrence(std::int64_t moment, std::int64_t now) {
    const std::int64_t today = AtTimeOfDay(now, moment, 0);
    // A moment equal to now counts as past, so the result is tomorrow's.
    return today > now ? today : AtTimeOfDay(now, moment, 1);
}

std::int64_t MomentAfterLoad(std::int64_t moment, std::int64_t lastMark, std::int64_t now) {
    return moment > lastMark ? moment : AtTimeOfDay(now, moment, 1);
}

}  // namespace counter
