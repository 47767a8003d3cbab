// When a serial-number counter goes back to its start value on its own: at configured times of
// day, and at each new hour. Plain logic over moments in seconds since 1970-01-01 UTC, read in
// the run-time's local zone; the caller passes the present moment. Any thread.
#pragma once

#include <cstdint>

namespace counter {

// The last mark is stored in 32 bits, as records have always held it. Read as unsigned seconds
// it lasts until 2106; read as signed, every moment from 2038-01-19 on would lie before 1970.
inline std::int64_t StoredSeconds(int stored) { return static_cast<std::uint32_t>(stored); }
inline int ToStoredSeconds(std::int64_t moment) {
    return static_cast<int>(static_cast<std::uint32_t>(moment));
}

// A timed reset is due when its moment came after the last mark and is not after now.
bool TimedResetDue(std::int64_t lastMark, std::int64_t moment, std::int64_t now);

// The hourly rule: the last mark came before now, and its local hour is below the present one
// or it was 23 and now is 0. It compares hours of day, not dates.
bool HourlyResetDue(std::int64_t lastMark, std::int64_t now);

// The first moment after now at the local time of day of `moment`: calendar days, so that a
// reset keeps its hour across a change of summer time.
std::int64_t NextOccurrence(std::int64_t moment, std::int64_t now);

// After loading: a moment not later than the last mark has happened already; it moves to its
// time of day tomorrow (counted from now). A later moment stays.
std::int64_t MomentAfterLoad(std::int64_t moment, std::int64_t lastMark, std::int64_t now);

}  // namespace counter
