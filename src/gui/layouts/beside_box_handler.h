#pragma once

#include <wx/xrc/xmlres.h>

namespace kestro::gui {

// Makes every control that a layout puts in a box sizer a child of the box's own parent, beside
// the box, where wx would make it a child of the box. On GTK a box with children is a frame that
// a screen reader announces as a panel of its own, before the name its group already reads with;
// the box's sizer places the controls alike either way. Made there from the start, a control is
// styled and measured once, where moving it afterwards had the toolkit style and measure it again.
// The handler only picks the parent: the control itself is made by wx's handler for its class.
class BesideBoxHandler : public wxXmlResourceHandler {
 public:
  bool CanHandle(wxXmlNode* node) override;
  wxObject* DoCreateResource() override;

 private:
  // The control being handed on to wx's handler, which this handler must then leave alone.
  const wxXmlNode* handingOn_ = nullptr;
};

}  // namespace kestro::gui
