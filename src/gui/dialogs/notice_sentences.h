#pragma once

#include <wx/string.h>

#include <filesystem>
#include <vector>

#include "app/setting_changes.h"

namespace kestro::gui {

// What the notice bar says after a Load about the values of the file the window cannot show: one
// is named in full, by its setting's title, what the file holds and what Generate will write;
// more are counted, and the review lists each of them.
wxString unshownNotice(const std::vector<UnshownValue>& unshown);

// What it says after a save that kept the replaced file's bytes: where they are kept.
wxString keptCopyNotice(const std::filesystem::path& keptCopy);

}  // namespace kestro::gui
