/*
 * Ties six slider adapters to the page's logic. The constructor names each slider's control id and
 * has the logic set the sliders up; the controls arrive later through `attach`.
 */
#include "gui/pages/advanced_page.h"

#include "gui/controls/control_ids.h"

namespace kestro::gui {

AdvancedPage::AdvancedPage(wxWindow& tabControl)
    : SettingsPage(tabControl, "advanced_page"),
      sharpnessSlider_(advanced_page_ids::sharpnessSlider),
      whiteBalanceSlider_(advanced_page_ids::whiteBalanceSlider),
      colorOptionSlider_(advanced_page_ids::colorOptionSlider),
      saturationSlider_(advanced_page_ids::saturationSlider),
      contrastSlider_(advanced_page_ids::contrastSlider),
      exposureSlider_(advanced_page_ids::exposureSlider),
      logic_(sharpnessSlider_, whiteBalanceSlider_, colorOptionSlider_, saturationSlider_,
             contrastSlider_, exposureSlider_) {
  // Runs before any control is built, so the adapters must keep these settings until `attach`.
  logic_.setUpSliders();
}

void AdvancedPage::attach(wxWindow& controls) {
  // Pointers, since a braced list of the adapters themselves would hold copies.
  for (WxSliderControl* slider : {&sharpnessSlider_, &whiteBalanceSlider_, &colorOptionSlider_,
                                  &saturationSlider_, &contrastSlider_, &exposureSlider_}) {
    slider->attach(controls);
  }
}

}  // namespace kestro::gui
