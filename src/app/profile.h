#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/setting_values.h"
#include "settings/settings_image.h"

namespace kestro {

// A settings profile: a JSON object of setting name to label, for putting the same settings on
// many cameras. It never holds the bytes the tool does not understand: those stay each camera's.

// Far more than a profile of every setting needs; a bigger file is not a profile.
inline constexpr std::uintmax_t largestProfile = 64 * 1024;

struct ParsedProfile {
  std::optional<std::vector<Change>> changes;  // in the profile's order
  std::string error;                           // when there are none: what is wrong, and where
};

// Accepts only an object whose values are texts that `parseChange` takes; a setting may appear
// once. Anything else (another JSON type, nesting, a number for a label) is refused as a whole.
ParsedProfile parseProfile(std::string_view text);

// Reads and parses a profile file; errors name the file.
ParsedProfile readProfile(const std::filesystem::path& path);

// Every setting of a generated image, the clock as its date and time, as a profile's text.
std::string profileText(const SettingsImage& generated);

}  // namespace kestro
