#pragma once

#include <wx/window.h>

#include <map>

#include "interfaces/radio_buttons.h"

namespace kestro::gui {

// The radio buttons of one page, found by id on that page's controls. Every group in the layouts
// ends in a hidden button of its own: GTK cannot uncheck a group's checked button, but checking
// the hidden one clears all the buttons the user sees.
//
// Until the page's controls are built the buttons' states are kept here, and the built buttons
// are given them.
class WxRadioButtons : public RadioButtons {
 public:
  void setCheck(int controlId, bool checked) override;
  bool isChecked(int controlId) const override;

  // From now on the buttons on `controls` are the ones set and asked.
  void attach(wxWindow& controls);

 private:
  wxWindow* controls_ = nullptr;
  std::map<int, bool> kept_;
};

}  // namespace kestro::gui
