/*
 * Keeps the page's control adapters together with the logic that works through them.
 */
#pragma once

#include "gui/list_control_wx.h"
#include "gui/radio_buttons_wx.h"
#include "gui/settings_page.h"
#include "pages/video_settings.h"

namespace kestro::gui {

// The "1080P Video Settings" page.
class Video1080Page : public SettingsPage {
 public:
  explicit Video1080Page(wxWindow& tabControl);

  // The reference is to a member, so it must not outlive the page.
  Video1080Settings& logic() { return logic_; }

 private:
  void attach(wxWindow& controls) override;

  WxRadioButtons buttons_;
  WxListControl timeLapseBox_;
  // Stays below both adapters: it is constructed from them and destroyed before them.
  Video1080Settings logic_;
};

}  // namespace kestro::gui
