#pragma once

#include <wx/panel.h>

#include "gui/layouts/resource_window.h"

namespace kestro::gui {

// One tab's page. The page object, its logic and the adapters that serve the logic its controls
// exist from the start, so the start-up defaults, Load and Generate reach every page at any time.
// The controls themselves are built from the page's layout only when they are first asked for,
// which is when the page is first shown: building all five pages up front made the window come
// up twice as slowly. Until then the adapters keep the state the logic gave them.
class SettingsPage : public wxPanel {
 public:
  // The page's controls, built from its layout, inside this page, the first time they are asked
  // for. This is the only place a page's controls are made.
  wxWindow& controls();
  // The controls if they are built already; nothing is built to answer.
  wxWindow* builtControls() const { return controls_; }

 protected:
  SettingsPage(wxWindow& tabControl, const char* layoutName,
               Readers readers = Readers::describeNow);

  // Hands freshly built controls to the page's adapters, which put on them the state they kept.
  virtual void attach(wxWindow& controls) = 0;

 private:
  const char* layoutName_;
  Readers readers_;
  wxWindow* controls_ = nullptr;
};

}  // namespace kestro::gui
