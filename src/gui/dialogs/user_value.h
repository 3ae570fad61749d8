#pragma once

#include <wx/string.h>

#include <string>

#include "app/setting_keys.h"

namespace kestro::gui {

// A setting's value, as the key table writes it, in the window's own words: a date and time as
// the pickers show them, a code that no choice has in words.
wxString userValue(const SettingKey& key, const std::string& text);

}  // namespace kestro::gui
