#pragma once

#include <cstdint>
#include <ctime>
#include <optional>

namespace kestro {

// The camera clock as the settings file stores it, in local time: full year, month 1-12, day,
// hour, minute, second.
struct CameraClock {
  std::int32_t year;
  std::int32_t month;
  std::int32_t day;
  std::int32_t hour;
  std::int32_t minute;
  std::int32_t second;
};

// The years the camera's clock and the window's date picker take.
inline constexpr std::int32_t firstClockYear = 2000;
inline constexpr std::int32_t lastClockYear = 2050;

// Years firstClockYear to lastClockYear and the usual ranges for the rest; the day is not held
// against its month.
bool isValidClock(const CameraClock& clock);

// The instant a loaded clock shows: the clock itself when valid, with a day past the month's end
// rolling over into the next month, otherwise 15 May 2015 12:00:00. Daylight saving is left to
// the local rules. Nothing only when even the fallback has no local instant.
std::optional<std::time_t> shownInstant(const CameraClock& clock);

struct ClockDate {
  std::int32_t year;
  std::int32_t month;
  std::int32_t day;
};

struct ClockTimeOfDay {
  std::int32_t hour;
  std::int32_t minute;
  std::int32_t second;
};

// The instant of a local date and time, daylight saving left to the local rules (mktime with
// tm_isdst -1). Any field values are taken and normalised as mktime does: a day past the month's
// end rolls into the next month, month 13 is January of the next year. Nothing when the result
// lies beyond the platform's time type or the broken-down time's year.
std::optional<std::time_t> localInstant(const ClockDate& date, const ClockTimeOfDay& time);

// The local date of an instant; all zero when it has no local calendar date.
ClockDate localDate(std::time_t instant);

// The local time of day of an instant; all -1 when it has none.
ClockTimeOfDay localTimeOfDay(std::time_t instant);

}  // namespace kestro
