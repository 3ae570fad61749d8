#pragma once

#include "gui/controls/slider_control_wx.h"
#include "gui/pages/settings_page.h"
#include "pages/advanced_settings.h"

namespace kestro::gui {

// The "Advanced Settings" page. Its sliders get their ranges and start-up positions as soon as
// the page exists, whether or not its controls are built yet.
class AdvancedPage : public SettingsPage {
 public:
  explicit AdvancedPage(wxWindow& tabControl);

  AdvancedSettings& logic() { return logic_; }

 private:
  void attach(wxWindow& controls) override;

  WxSliderControl sharpnessSlider_;
  WxSliderControl whiteBalanceSlider_;
  WxSliderControl colorOptionSlider_;
  WxSliderControl saturationSlider_;
  WxSliderControl contrastSlider_;
  WxSliderControl exposureSlider_;
  AdvancedSettings logic_;
};

}  // namespace kestro::gui
