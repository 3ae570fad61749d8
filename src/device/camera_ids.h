#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace kestro {

// The camera's USB product and vendor IDs, as both programs look for them. Every text that names
// them is built from these two.
inline constexpr std::string_view cameraPid = "8611";
inline constexpr std::string_view cameraVid = "0603";

namespace joining {

// `parts` one after the other, joined while the program compiles.
template <const std::string_view&... parts>
inline constexpr auto chars = [] {
  std::array<char, (parts.size() + ...)> joined{};
  std::size_t at = 0;
  for (const std::string_view part : {parts...}) {
    for (const char c : part) {
      joined[at++] = c;
    }
  }
  return joined;
}();

template <const std::string_view&... parts>
inline constexpr std::string_view text{chars<parts...>.data(), chars<parts...>.size()};

inline constexpr std::string_view foundStart = "KESTRO-HD Device Openned! PID: ";
inline constexpr std::string_view foundMiddle = ",VID: ";

}  // namespace joining

// The status line's text once the camera is found.
inline constexpr std::string_view cameraPresentStatus =
    joining::text<joining::foundStart, cameraPid, joining::foundMiddle, cameraVid>;

}  // namespace kestro
