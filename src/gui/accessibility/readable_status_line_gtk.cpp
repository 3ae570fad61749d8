#include <wx/settings.h>

#include "gui/accessibility/readable_status_line.h"

namespace kestro::gui {

// The line is disabled so that it takes no focus; GTK greys out a disabled line's text unless it
// is given a colour of its own.
void makeStatusLineReadable(wxTextCtrl& line) {
  line.SetForegroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
}

}  // namespace kestro::gui
