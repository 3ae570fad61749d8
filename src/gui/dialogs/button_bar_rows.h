#pragma once

#include <wx/window.h>

namespace kestro::gui {

// The button bar holds two groups side by side: the file's commands (their first button
// `fileGroupButton`) and the edit buttons (their last `editGroupButton`). Where the screen's work
// area is too narrow for both on one row, the edit group goes on a row of its own under the
// other, at the right; where it is wide enough, they share one row again. Call before fitting
// the window to the screen.
void arrangeButtonBar(wxWindow& window, wxWindow& fileGroupButton, wxWindow& editGroupButton);

}  // namespace kestro::gui
