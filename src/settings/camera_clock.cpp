#include "settings/camera_clock.h"

#include <limits>

namespace kestro {

namespace {

bool inRange(std::int32_t value, std::int32_t low, std::int32_t high) {
  return value >= low && value <= high;
}

std::optional<std::tm> localFields(std::time_t instant) {
  std::tm fields{};
#ifdef _WIN32
  if (localtime_s(&fields, &instant) != 0) {
    return std::nullopt;
  }
#else
  if (localtime_r(&instant, &fields) == nullptr) {
    return std::nullopt;
  }
#endif
  return fields;
}

}  // namespace

std::optional<std::time_t> localInstant(const ClockDate& date, const ClockTimeOfDay& time) {
  std::tm fields{};
  fields.tm_year = date.year - 1900;
  fields.tm_mon = date.month - 1;
  fields.tm_mday = date.day;
  fields.tm_hour = time.hour;
  fields.tm_min = time.minute;
  fields.tm_sec = time.second;
  fields.tm_isdst = -1;
  const std::time_t instant = std::mktime(&fields);
  // No year the camera stores lies next to the epoch, so -1 can only mean failure.
  if (instant == static_cast<std::time_t>(-1)) {
    return std::nullopt;
  }
  return instant;
}

bool isValidClock(const CameraClock& clock) {
  return inRange(clock.year, 2000, 2050) && inRange(clock.month, 1, 12) &&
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
