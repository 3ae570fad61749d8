#pragma once

#include <wx/xrc/xh_radbt.h>

namespace kestro::gui {

// Makes the layouts' radio buttons, as wx's own handler does, except that a button the layout
// hides (a group's no-choice button, which is checked but never shown) is made at a fixed size:
// wx would otherwise ask the toolkit for the natural size of a button no one sees, which costs as
// much as measuring a shown one. Hidden, it takes no room in its sizer either way.
class NoChoiceButtonHandler : public wxRadioButtonXmlHandler {
 public:
  wxObject* DoCreateResource() override;
};

}  // namespace kestro::gui
