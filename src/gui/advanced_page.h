#pragma once

#include "gui/resource_window.h"
#include "gui/slider_control_wx.h"
#include "pages/adv_set_dlg.h"

namespace kestro::gui {

// The "Advanced Settings" page. Its sliders get their ranges and start-up positions as soon as
// the page exists.
class AdvancedPage : public ResourcePanel {
 public:
  explicit AdvancedPage(wxWindow* parent);

  CAdvSetDlg& logic() { return logic_; }

 private:
  WxSliderControl sharpnessSlider_;
  WxSliderControl whiteBalanceSlider_;
  WxSliderControl colorOptionSlider_;
  WxSliderControl saturationSlider_;
  WxSliderControl contrastSlider_;
  WxSliderControl exposureSlider_;
  CAdvSetDlg logic_;
};

}  // namespace kestro::gui
