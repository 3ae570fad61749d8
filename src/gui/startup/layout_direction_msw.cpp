#include <wx/uilocale.h>

#include "gui/startup/layout_direction.h"

// Windows keeps no direction of its own for a program's windows: the language's, as wx finds it.

namespace kestro::gui {

wxLayoutDirection toolkitLayoutDirection() {
  return wxUILocale::GetCurrent().GetLayoutDirection();
}

}  // namespace kestro::gui
