#include <gtk/gtk.h>

#include "gui/layouts/moved_control.h"

namespace kestro::gui {

// wx on GTK takes a moved control out of the toolkit's sight and shows it again only in the next
// idle turn, after the first frame; it is shown at once instead.
void moveOnto(wxWindow& control, wxWindow& parent) {
  control.Reparent(&parent);
  if (control.IsShown()) {
    gtk_widget_show(control.GetHandle());
  }
}

}  // namespace kestro::gui
