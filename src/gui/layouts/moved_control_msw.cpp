/*
 * Moves the control by reparenting alone, with no separate show step.
 */
#include "gui/layouts/moved_control.h"

namespace kestro::gui {

void moveOnto(wxWindow& control, wxWindow& parent) {
  control.Reparent(&parent);
}

}  // namespace kestro::gui
