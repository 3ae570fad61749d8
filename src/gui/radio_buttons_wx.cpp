/*
 * Sets and reads radio buttons by id, looking the button up on the panel at each call.
 */
#include "gui/radio_buttons_wx.h"

#include <wx/radiobut.h>

#include "gui/resource_window.h"

namespace kestro::gui {

void WxRadioButtons::setCheck(int controlId, bool checked) {
  auto& button = controlById<wxRadioButton>(panel_, controlId);
  if (checked) {
    button.SetValue(true);
  } else if (button.GetValue()) {
    // Reached only if this button is checked; otherwise clearing it would also wipe another
    // button's choice in the group.
    button.GetLastInGroup()->SetValue(true);
  }
}

bool WxRadioButtons::isChecked(int controlId) const {
  return controlById<wxRadioButton>(panel_, controlId).GetValue();
}

}  // namespace kestro::gui
