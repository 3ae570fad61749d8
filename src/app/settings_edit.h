#pragma once

#include <ctime>
#include <span>

#include "app/setting_values.h"
#include "app/settings_pages.h"
#include "settings/settings_image.h"

namespace kestro {

// Sets the controls as the user's click would; the pages' members follow at the next collect,
// as in the window. `now` is the instant a clock of "now" gets.
void applyChange(SettingsPages& pages, const Change& change, std::time_t now);

// Sets both clock pickers to `now`, as the window's "Now" does.
void setClockNow(SettingsPages& pages, std::time_t now);

// What a freshly started window writes for `loaded`: Load shows it on the pages, the changes are
// made as clicks, and Generate collects the pages into the image. `now` is the instant a clock of
// "now" gets. With no changes this is what Load then Generate write.
SettingsImage generateAsWindow(const SettingsImage& loaded, std::span<const Change> changes,
                               std::time_t now);

}  // namespace kestro
