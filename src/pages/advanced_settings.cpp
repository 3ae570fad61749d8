/*
 * Sets up six caller-owned sliders from the advancedSliders table. setUpSliders walks the rows by
 * index and asks slider() for the control with the same index, so the table, the AdvancedSlider
 * values and the list inside slider() must share one order.
 */
#include "pages/advanced_settings.h"

#include <array>
#include <cstddef>
#include <functional>

namespace kestro {

AdvancedSettings::AdvancedSettings(SliderControl& sharpness, SliderControl& whiteBalance,
                                   SliderControl& colorOption, SliderControl& saturation,
                                   SliderControl& contrast, SliderControl& exposure)
    : sharpnessSlider(sharpness),
      whiteBalanceSlider(whiteBalance),
      colorOptionSlider(colorOption),
      saturationSlider(saturation),
      contrastSlider(contrast),
      exposureSlider(exposure) {}

SliderControl& AdvancedSettings::slider(AdvancedSlider which) {
  // Exposure comes fourth here although the constructor takes it last. A list shorter than the
  // table does not compile, because a reference_wrapper cannot be empty.
  const std::array<std::reference_wrapper<SliderControl>, advancedSliders.size()> inTableOrder{
      sharpnessSlider, whiteBalanceSlider, colorOptionSlider,
      exposureSlider,  saturationSlider,   contrastSlider};
  return inTableOrder[static_cast<std::size_t>(which)];
}

void AdvancedSettings::setUpSliders() {
  // The table is in set-up order.
  for (std::size_t index = 0; index < advancedSliders.size(); ++index) {
    const SliderRow& row = advancedSliders[index];
    SliderControl& control = slider(static_cast<AdvancedSlider>(index));
    control.setRange(0, row.maximum(), false);
    control.setTicFreq(1);
    control.setPos(row.startPosition);
  }
}

}  // namespace kestro
