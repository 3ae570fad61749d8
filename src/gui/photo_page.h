/*
 * Ties a panel to the page logic that reads and sets its radio buttons.
 */
#pragma once

#include "gui/radio_buttons_wx.h"
#include "gui/resource_window.h"
#include "pages/photo_set.h"

namespace kestro::gui {

// The "Photo Settings" page.
class PhotoPage : public ResourcePanel {
 public:
  explicit PhotoPage(wxWindow* parent);

  CPhotoSet& logic() { return logic_; }

 private:
  WxRadioButtons buttons_;
  // Declared after buttons_, since members are built in declaration order and this one is
  // constructed from it.
  CPhotoSet logic_;
};

}  // namespace kestro::gui
