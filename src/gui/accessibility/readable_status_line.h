#pragma once

#include <wx/textctrl.h>

namespace kestro::gui {

// The status line takes no keyboard focus, yet its text must stay as readable as any other. Each
// toolkit needs its own way to have both: the one that fits is chosen by the build.
void makeStatusLineReadable(wxTextCtrl& line);

}  // namespace kestro::gui
