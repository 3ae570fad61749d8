/*
 * Carries out the TZ switch on POSIX; an empty string is still set as a value, and only nullopt
 * removes the variable.
 */
#include <stdlib.h>
#include <time.h>

#include "support/time_zone_variable.h"

namespace kestro::test {

void setTimeZoneVariable(const std::optional<std::string>& zone) {
  if (zone) {
    ::setenv("TZ", zone->c_str(), 1);
  } else {
    ::unsetenv("TZ");
  }
  ::tzset();
}

}  // namespace kestro::test
