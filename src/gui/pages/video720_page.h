/*
 * Declares a settings page whose logic reaches its controls through a radio button adapter and a
 * list adapter.
 */
#pragma once

#include "gui/controls/list_control_wx.h"
#include "gui/controls/radio_buttons_wx.h"
#include "gui/pages/settings_page.h"
#include "pages/video_settings.h"

namespace kestro::gui {

// The "720P Video Settings" page.
class Video720Page : public SettingsPage {
 public:
  explicit Video720Page(wxWindow& tabControl);

  Video720Settings& logic() { return logic_; }

 private:
  void attach(wxWindow& controls) override;

  // Members are constructed in this order, so both adapters exist before `logic_` receives them.
  WxRadioButtons buttons_;
  WxListControl timeLapseBox_;
  Video720Settings logic_;
};

}  // namespace kestro::gui
