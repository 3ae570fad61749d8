/*
 * Declares a settings page whose logic works through a radio button adapter and a list adapter.
 */
#pragma once

#include "gui/controls/list_control_wx.h"
#include "gui/controls/radio_buttons_wx.h"
#include "gui/pages/settings_page.h"
#include "pages/video_settings.h"

namespace kestro::gui {

// The "1080P Video Settings" page.
class Video1080Page : public SettingsPage {
 public:
  explicit Video1080Page(wxWindow& tabControl);

  Video1080Settings& logic() { return logic_; }

 private:
  void attach(wxWindow& controls) override;

  // Both adapters are declared before `logic_`, whose constructor is handed them.
  WxRadioButtons buttons_;
  WxListControl timeLapseBox_;
  Video1080Settings logic_;
};

}  // namespace kestro::gui
