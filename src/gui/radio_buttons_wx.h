#pragma once

#include <wx/window.h>

#include "pages/radio_buttons.h"

namespace kestro::gui {

// The radio buttons of one page panel, found by id on that panel. Every group in the layouts ends
// in a hidden button of its own: GTK cannot uncheck a group's checked button, but checking the
// hidden one clears all the buttons the user sees.
class WxRadioButtons : public RadioButtons {
 public:
  explicit WxRadioButtons(wxWindow& panel) : panel_(panel) {}

  void setCheck(int controlId, bool checked) override;
  bool isChecked(int controlId) const override;

 private:
  wxWindow& panel_;
};

}  // namespace kestro::gui
