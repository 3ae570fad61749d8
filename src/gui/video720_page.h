/*
 * Keeps the page's control adapters together with the logic that works through them.
 */
#pragma once

#include "gui/list_control_wx.h"
#include "gui/radio_buttons_wx.h"
#include "gui/resource_window.h"
#include "pages/movie_set.h"

namespace kestro::gui {

// The "720P Video Settings" page.
class Video720Page : public ResourcePanel {
 public:
  explicit Video720Page(wxWindow* parent);

  CMovieSet& logic() { return logic_; }

 private:
  WxRadioButtons buttons_;
  WxListControl timeLapseBox_;
  // Stays below both adapters: it is constructed from them and destroyed before them.
  CMovieSet logic_;
};

}  // namespace kestro::gui
