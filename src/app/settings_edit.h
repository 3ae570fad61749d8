#pragma once

#include <ctime>
#include <span>

#include "app/setting_keys.h"
#include "settings/settings_image.h"

namespace kestro {

// What a freshly started window writes for `loaded`: Load shows it on the pages, the changes are
// made as clicks, and Generate collects the pages into the image. `now` is the instant a clock of
// "now" gets. With no changes this is what Load then Generate write.
SettingsImage generateAsWindow(const SettingsImage& loaded, std::span<const Change> changes,
                               std::time_t now);

}  // namespace kestro
