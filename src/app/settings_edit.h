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

// Sets `key` back to what the pages showed of the loaded file right after the Load (`shown`), as
// the review's revert does; a clock that no picker could show stays as it is.
void revertSetting(SettingsPages& pages, const SettingKey& key, const SettingsImage& shown);
// Sets every setting back so, as "Revert" does.
void revertAll(SettingsPages& pages, const SettingsImage& shown);
// Sets every setting of `page` to a freshly started window's, as "Page defaults" does; the carried
// bytes are `loaded`'s. The clock has no default but the moment of start-up; it stays as it is.
void setPageDefaults(SettingsPages& pages, PageId page, const SettingsImage& loaded);

// What a freshly started window writes for `loaded`: Load shows it on the pages, the changes are
// made as clicks, and Generate collects the pages into the image. `now` is the instant a clock of
// "now" gets. With no changes this is what Load then Generate write.
SettingsImage generateAsWindow(const SettingsImage& loaded, std::span<const Change> changes,
                               std::time_t now);

}  // namespace kestro
