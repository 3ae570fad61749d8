#pragma once

#include "gui/controls/date_time_picker_wx.h"
#include "gui/controls/list_control_wx.h"
#include "gui/controls/radio_buttons_wx.h"
#include "gui/pages/settings_page.h"
#include "pages/general_settings.h"

namespace kestro::gui {

// The "General Settings" page. It is the page shown at start-up, so the main dialog builds its
// controls with the window, once the page is in its tab.
class GeneralPage : public SettingsPage {
 public:
  explicit GeneralPage(wxWindow& tabControl);

  GeneralSettings& logic() { return logic_; }

 private:
  void attach(wxWindow& controls) override;

  WxRadioButtons buttons_;
  WxListControl languageBox_;
  WxDatePicker datePicker_;
  WxTimePicker timePicker_;
  GeneralSettings logic_;
};

}  // namespace kestro::gui
