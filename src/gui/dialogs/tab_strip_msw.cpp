#include "gui/dialogs/tab_strip.h"

namespace kestro::gui {

// Windows' tab control wraps its tabs onto as many rows as they need.
void keepEveryTabInView(wxNotebook& tabs, const std::vector<wxString>&) {
  tabs.SetWindowStyleFlag(tabs.GetWindowStyleFlag() | wxNB_MULTILINE);
}

}  // namespace kestro::gui
