#pragma once

#include "app/settings_pages.h"

namespace kestro {

// Brings every page to its start-up defaults once all five page windows exist: the option
// groups (Photo, 1080P, 720P, General), then the language list and both time-lapse lists filled
// and their first item selected. The Advanced page set its sliders itself when it was created.
void applyStartUpDefaults(SettingsPages& pages);

}  // namespace kestro
