/*
 * Logs the page's name and the id when controlById's lookup fails, then ends the program.
 */
#include "gui/controls/control_by_id.h"

#include <wx/log.h>

#include <cstdlib>

namespace kestro::gui {

void missingControl(const wxWindow& parent, int id) {
  wxLogError("The compiled-in layout \"%s\" has no control %d of the expected kind.",
             parent.GetName(), id);
  // Returning would let controlById dereference a null pointer.
  std::abort();
}

}  // namespace kestro::gui
