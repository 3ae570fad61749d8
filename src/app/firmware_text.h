#pragma once

#include <string>

#include "settings/settings_image.h"

namespace kestro {

// The firmware version text as UTF-8.
std::string firmwareVersionUtf8(const SettingsImage& image);

}  // namespace kestro
