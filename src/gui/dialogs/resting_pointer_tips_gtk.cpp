#include <gtk/gtk.h>
#include <wx/window.h>

#include "gui/dialogs/resting_pointer_tips.h"

namespace kestro::gui {

// GTK asks the widget under the pointer for its tooltip whenever one comes under it, moved or
// not; a widget that says it has none shows none, and its text stays for later.
void holdTooltips(wxWindow& window, bool held) {
  if (window.GetToolTip() != nullptr) {
    // wx gives the tooltip to the widget that takes the window's events.
    gtk_widget_set_has_tooltip(window.GetConnectWidget(), held ? FALSE : TRUE);
  }
  for (wxWindow* child : window.GetChildren()) {
    if (!child->IsTopLevel()) {
      holdTooltips(*child, held);
    }
  }
}

}  // namespace kestro::gui
