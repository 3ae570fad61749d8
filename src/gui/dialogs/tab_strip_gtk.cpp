#include <gtk/gtk.h>

#include "gui/dialogs/tab_strip.h"

namespace kestro::gui {

// GTK puts tabs that do not fit behind arrows; without that, the notebook asks for the width of
// all its tabs, which it is measured for with the longest titles in place.
void keepEveryTabInView(wxNotebook& tabs, const std::vector<wxString>& longestTitles) {
  GtkWidget* notebook = tabs.GetHandle();
  gtk_notebook_set_scrollable(GTK_NOTEBOOK(notebook), FALSE);
  std::vector<wxString> shown;
  for (size_t tab = 0; tab < longestTitles.size(); ++tab) {
    shown.push_back(tabs.GetPageText(tab));
    tabs.SetPageText(tab, longestTitles[tab]);
  }
  gint minimum = 0;
  gint natural = 0;
  gtk_widget_get_preferred_width(notebook, &minimum, &natural);
  for (size_t tab = 0; tab < shown.size(); ++tab) {
    tabs.SetPageText(tab, shown[tab]);
  }
  tabs.SetMinSize(wxSize(minimum, -1));
}

}  // namespace kestro::gui
