#pragma once

#include <optional>
#include <string>

namespace kestro::test {

// Sets (or, given nothing, removes) the TZ variable and makes the C library read it again.
void setTimeZoneVariable(const std::optional<std::string>& zone);

}  // namespace kestro::test
