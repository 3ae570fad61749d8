/*
 * Builds the advanced page's six sliders by id, hands them to the page logic, and later ties them
 * to the real controls.
 */
#include "gui/advanced_page.h"

namespace kestro::gui {
namespace {

// These must equal the numeric control names in res/advanced_page.xrc.
constexpr int sharpnessId = 1050;
constexpr int exposureId = 1051;
constexpr int contrastId = 1052;
constexpr int saturationId = 1053;
constexpr int colorOptionId = 1054;
constexpr int whiteBalanceId = 1055;

}  // namespace

AdvancedPage::AdvancedPage(wxWindow& tabControl)
    : SettingsPage(tabControl, "advanced_page"),
      sharpnessSlider_(sharpnessId),
      whiteBalanceSlider_(whiteBalanceId),
      colorOptionSlider_(colorOptionId),
      saturationSlider_(saturationId),
      contrastSlider_(contrastId),
      exposureSlider_(exposureId),
      logic_(sharpnessSlider_, whiteBalanceSlider_, colorOptionSlider_, saturationSlider_,
             contrastSlider_, exposureSlider_) {
  // Runs before attach() can be called, so the sliders take their set-up while no control is
  // attached yet.
  logic_.setUpSliders();
}

void AdvancedPage::attach(wxWindow& controls) {
  for (WxSliderControl* slider : {&sharpnessSlider_, &whiteBalanceSlider_, &colorOptionSlider_,
                                  &saturationSlider_, &contrastSlider_, &exposureSlider_}) {
    slider->attach(controls);
  }
}

}  // namespace kestro::gui
