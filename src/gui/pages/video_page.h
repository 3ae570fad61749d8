#pragma once

#include "gui/controls/list_control_wx.h"
#include "gui/controls/radio_buttons_wx.h"
#include "gui/pages/settings_page.h"
#include "pages/video_settings.h"

namespace kestro::gui {

// A video page: "1080P Video Settings" over Video1080Settings, "720P Video Settings" over
// Video720Settings. The two differ only in their layout and the id of their time-lapse list.
template <class Logic>
class VideoPage : public SettingsPage {
 public:
  explicit VideoPage(wxWindow& tabControl);

  Logic& logic() { return logic_; }

 private:
  void attach(wxWindow& controls) override;

  WxRadioButtons buttons_;
  WxListControl timeLapseBox_;
  Logic logic_;
};

using Video1080Page = VideoPage<Video1080Settings>;
using Video720Page = VideoPage<Video720Settings>;

extern template class VideoPage<Video1080Settings>;
extern template class VideoPage<Video720Settings>;

}  // namespace kestro::gui
