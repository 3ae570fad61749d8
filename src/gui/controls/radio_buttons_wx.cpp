#include "gui/controls/radio_buttons_wx.h"

#include <wx/radiobut.h>

#include "gui/layouts/resource_window.h"

namespace kestro::gui {
namespace {

void setButton(wxRadioButton& button, bool checked) {
  if (checked) {
    button.SetValue(true);
  } else if (button.GetValue()) {
    button.GetLastInGroup()->SetValue(true);
  }
}

}  // namespace

void WxRadioButtons::setCheck(int controlId, bool checked) {
  if (controls_ == nullptr) {
    kept_[controlId] = checked;
    return;
  }
  setButton(controlById<wxRadioButton>(*controls_, controlId), checked);
}

bool WxRadioButtons::isChecked(int controlId) const {
  if (controls_ == nullptr) {
    const auto kept = kept_.find(controlId);
    return kept != kept_.end() && kept->second;
  }
  return controlById<wxRadioButton>(*controls_, controlId).GetValue();
}

void WxRadioButtons::attach(wxWindow& controls) {
  controls_ = &controls;
  // The buttons come up with each group's first one checked. Clearing first and checking after
  // gives every group the one checked button, or none, that it had here, in any id order.
  for (const bool checked : {false, true}) {
    for (const auto& [id, keptChecked] : kept_) {
      if (keptChecked == checked) {
        setButton(controlById<wxRadioButton>(controls, id), checked);
      }
    }
  }
  kept_.clear();
}

}  // namespace kestro::gui
