#pragma once

#include <wx/string.h>

#include <vector>

#include "app/setting_changes.h"

namespace kestro::gui {

// What a screen reader is told after an undo or a redo: the step taken back or made again, by
// the setting's title and the value that step set ("Undone: Image Flip ON"), or, for a step
// that changed several settings at once (Revert, Page defaults, a profile), how many.
wxString undoneWords(const std::vector<SettingDifference>& step);
wxString redoneWords(const std::vector<SettingDifference>& step);

}  // namespace kestro::gui
