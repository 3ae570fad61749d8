#pragma once

#include <wx/string.h>

#include "app/setting_keys.h"

namespace kestro::gui {

// What the window calls a setting in its own words: the title of its group, list or slider.
wxString settingTitle(const SettingKey& key);

}  // namespace kestro::gui
