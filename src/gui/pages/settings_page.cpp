#include "gui/pages/settings_page.h"

#include <wx/sizer.h>

#include "gui/layouts/resource_window.h"

namespace kestro::gui {

SettingsPage::SettingsPage(wxWindow& tabControl, const char* layoutName, Readers readers)
    : wxPanel(&tabControl), layoutName_(layoutName), readers_(readers) {
  SetSizer(new wxBoxSizer(wxVERTICAL));
}

wxWindow& SettingsPage::controls() {
  if (controls_ == nullptr) {
    controls_ = new ResourcePanel(this, layoutName_, readers_);
    GetSizer()->Add(controls_, 1, wxEXPAND);
    attach(*controls_);
    // Once more now that the lists hold their items, which may widen them.
    Layout();
  }
  return *controls_;
}

}  // namespace kestro::gui
