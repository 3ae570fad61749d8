#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "settings/settings_image.h"

namespace kestro {

struct OpenedSettings {
  std::optional<SettingsImage> image;  // as a freshly started window holds it after Load
  std::string error;                   // when there is no image: names the file and the reason
};

// Reads a settings file whole, as Load does: 380 bytes replace the reset image, 364 bytes its
// body; any other length is refused.
OpenedSettings openSettingsFile(const std::filesystem::path& path);

}  // namespace kestro
