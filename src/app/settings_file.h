#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "settings/settings_image.h"

namespace kestro {

// What Load says of a file that is neither 380 nor 364 bytes long.
inline constexpr std::string_view wrongSizeMessage = "Size is Incorrect!";

struct OpenedSettings {
  std::optional<SettingsImage> image;
  std::string error;       // when there is no image: names the file and the reason
  bool wrongSize = false;  // when there is no image: the file was refused for its length alone
};

// Reads a settings file whole, as Load does, onto `onto`: 380 bytes replace it, 364 bytes its
// body; any other length is refused before a byte is read.
OpenedSettings openSettingsFile(const std::filesystem::path& path, const SettingsImage& onto);

// The same onto the reset image, which is what a freshly started window holds.
OpenedSettings openSettingsFile(const std::filesystem::path& path);

}  // namespace kestro
