#pragma once

#include <ctime>
#include <optional>

namespace kestro {

// The local broken-down time of `instant`, or nothing when the C runtime cannot give it. Each
// runtime has its own thread-safe call for it: localtime_r on POSIX, localtime_s on Windows.
std::optional<std::tm> localFields(std::time_t instant);

}  // namespace kestro
