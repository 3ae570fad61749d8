#include <stdlib.h>
#include <time.h>

#include "support/time_zone_variable.h"

namespace kestro::test {

// The C runtime keeps its own copy of the environment; _putenv_s changes that copy, and an empty
// value removes the variable.
void setTimeZoneVariable(const std::optional<std::string>& zone) {
  ::_putenv_s("TZ", zone ? zone->c_str() : "");
  ::_tzset();
}

}  // namespace kestro::test
