/*
 * Holds a settings panel's control wrappers and its CSystemSet by value, so all of them live
 * exactly as long as the panel.
 */
#pragma once

#include "gui/date_time_picker_wx.h"
#include "gui/list_control_wx.h"
#include "gui/radio_buttons_wx.h"
#include "gui/resource_window.h"
#include "pages/system_set.h"

namespace kestro::gui {

// The "General Settings" page.
class GeneralPage : public ResourcePanel {
 public:
  explicit GeneralPage(wxWindow* parent);

  CSystemSet& logic() { return logic_; }

 private:
  WxRadioButtons buttons_;
  WxListControl languageBox_;
  WxDatePicker datePicker_;
  WxTimePicker timePicker_;
  // Declared last, so it is constructed after the four members above and destroyed before them.
  CSystemSet logic_;
};

}  // namespace kestro::gui
