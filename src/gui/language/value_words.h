#pragma once

#include <wx/datetime.h>
#include <wx/string.h>

#include <string_view>

#include "app/setting_keys.h"

namespace kestro::gui {

// A setting's value, as `valueText` gives it, in the words the window's own pages use in the
// user's language: a choice as its button, item or slider position reads (in that place's own
// context), the clock's date and time as the pickers show them (or, for a clock the camera
// cannot hold, a sentence that says so and quotes the file's numbers), and a code that no choice
// stands for said as such. Anything else comes back as it is.
wxString valueInWords(const SettingKey& key, std::string_view value);

// A local date and time as the window's date and time pickers show them.
wxString momentInWords(const wxDateTime& moment);

}  // namespace kestro::gui
