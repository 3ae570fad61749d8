/*
 * Declares a settings page whose logic works through a single radio button adapter.
 */
#pragma once

#include "gui/controls/radio_buttons_wx.h"
#include "gui/pages/settings_page.h"
#include "pages/photo_settings.h"

namespace kestro::gui {

// The "Photo Settings" page.
class PhotoPage : public SettingsPage {
 public:
  explicit PhotoPage(wxWindow& tabControl);

  PhotoSettings& logic() { return logic_; }

 private:
  void attach(wxWindow& controls) override;

  // Declared before `logic_`, whose constructor is handed it.
  WxRadioButtons buttons_;
  PhotoSettings logic_;
};

}  // namespace kestro::gui
