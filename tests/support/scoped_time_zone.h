#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "settings/camera_clock.h"
#include "support/time_zone_variable.h"

namespace kestro::test {

// Puts the process in a time zone for one test and restores the previous one afterwards.
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* zone) {
    if (const char* previous = std::getenv("TZ")) {
      previous_ = previous;
    }
    setTimeZoneVariable(zone);
  }

  ~ScopedTimeZone() { setTimeZoneVariable(previous_); }

  ScopedTimeZone(const ScopedTimeZone&) = delete;
  ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

 private:
  std::optional<std::string> previous_;
};

// The instant of a local date and time in the current zone, daylight saving left to mktime.
inline std::time_t localInstantOf(int year, int month, int day, int hour, int minute, int second) {
  return localInstant({year, month, day}, {hour, minute, second}).value();
}

}  // namespace kestro::test
