#include "settings/camera_clock.h"

#include <cstdint>
#include <limits>

#include "settings/local_fields.h"

namespace kestro {

namespace {

bool inRange(std::int32_t value, std::int32_t low, std::int32_t high) {
  return value >= low && value <= high;
}

}  // namespace

std::optional<std::time_t> localInstant(const ClockDate& date, const ClockTimeOfDay& time) {
  // Whole years of months carry into the year, in 64 bits, so that no field overflows on its way
  // into the broken-down time (whose year counts from 1900); a year that still does not fit has
  // no instant the conversion could give.
  const std::int64_t monthIndex = std::int64_t{date.month} - 1;
  std::int64_t carriedYears = monthIndex / 12;
  if (monthIndex % 12 < 0) {
    --carriedYears;
  }
  const std::int64_t yearsSince1900 = std::int64_t{date.year} + carriedYears - 1900;
  if (yearsSince1900 < std::numeric_limits<int>::min() ||
      yearsSince1900 > std::numeric_limits<int>::max()) {
    return std::nullopt;
  }
  std::tm fields{};
  fields.tm_year = static_cast<int>(yearsSince1900);
  fields.tm_mon = static_cast<int>(monthIndex - carriedYears * 12);
  fields.tm_mday = date.day;
  fields.tm_hour = time.hour;
  fields.tm_min = time.minute;
  fields.tm_sec = time.second;
  fields.tm_isdst = -1;
  // -1 is both the failure answer and the last second of 1969; only a success sets the weekday.
  fields.tm_wday = -1;
  const std::time_t instant = std::mktime(&fields);
  if (instant == static_cast<std::time_t>(-1) && fields.tm_wday == -1) {
    return std::nullopt;
  }
  return instant;
}

bool isValidClock(const CameraClock& clock) {
  return inRange(clock.year, firstClockYear, lastClockYear) && inRange(clock.month, 1, 12) &&
         inRange(clock.day, 1, 31) && inRange(clock.hour, 0, 23) && inRange(clock.minute, 0, 59) &&
         inRange(clock.second, 0, 59);
}

std::optional<std::time_t> shownInstant(const CameraClock& clock) {
  if (isValidClock(clock)) {
    if (const auto instant = localInstant({clock.year, clock.month, clock.day},
                                          {clock.hour, clock.minute, clock.second})) {
      return instant;
    }
  }
  return localInstant({2015, 5, 15}, {12, 0, 0});
}

ClockDate localDate(std::time_t instant) {
  const std::optional<std::tm> fields = localFields(instant);
  // A year past the int32 field's range has no date the camera could store either.
  if (!fields || fields->tm_year > std::numeric_limits<std::int32_t>::max() - 1900) {
    return {0, 0, 0};
  }
  return {fields->tm_year + 1900, fields->tm_mon + 1, fields->tm_mday};
}

ClockTimeOfDay localTimeOfDay(std::time_t instant) {
  const std::optional<std::tm> fields = localFields(instant);
  if (!fields) {
    return {-1, -1, -1};
  }
  return {fields->tm_hour, fields->tm_min, fields->tm_sec};
}

}  // namespace kestro
