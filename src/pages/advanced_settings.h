#pragma once

#include "interfaces/slider_control.h"
#include "pages/advanced_sliders.h"

namespace kestro {

// The Advanced page: six sliders whose positions are the settings themselves.
class AdvancedSettings {
 public:
  AdvancedSettings(SliderControl& sharpnessSlider, SliderControl& whiteBalanceSlider,
                   SliderControl& colorOptionSlider, SliderControl& saturationSlider,
                   SliderControl& contrastSlider, SliderControl& exposureSlider);

  // Gives every slider its range, one tick per position and its start-up position.
  void setUpSliders();

  SliderControl& slider(AdvancedSlider which);

  SliderControl& sharpnessSlider;
  SliderControl& whiteBalanceSlider;
  SliderControl& colorOptionSlider;
  SliderControl& saturationSlider;
  SliderControl& contrastSlider;
  SliderControl& exposureSlider;
};

}  // namespace kestro
