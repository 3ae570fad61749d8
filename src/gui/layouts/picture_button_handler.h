#pragma once

#include <wx/xrc/xh_bttn.h>

namespace kestro::gui {

// Makes the layouts' buttons, as wx's own handler does, except that a button with a picture is
// measured once, with its picture: wx's handler makes the button, which wx measures through the
// toolkit, and only then gives it its picture, which makes wx forget that size and measure again.
class PictureButtonHandler : public wxButtonXmlHandler {
 public:
  wxObject* DoCreateResource() override;
};

}  // namespace kestro::gui
