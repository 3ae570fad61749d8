#include "gui/accessibility/readable_status_line.h"

namespace kestro::gui {

// Windows draws a disabled edit control's text in grey whatever colour it is given. Enabled and
// read-only, the line keeps the normal text colour; it is simply left out of keyboard navigation.
void makeStatusLineReadable(wxTextCtrl& line) {
  line.Enable();
  line.DisableFocusFromKeyboard();
}

}  // namespace kestro::gui
