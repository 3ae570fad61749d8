#pragma once

#include "gui/layouts/resource_window.h"

namespace kestro::gui {

// The About box: the copyright line, closed with Esc or the close box.
class AboutDialog : public ResourceDialog {
 public:
  explicit AboutDialog(wxWindow* parent);

 private:
  void growToHold(const wxWindow& notice);
};

}  // namespace kestro::gui
