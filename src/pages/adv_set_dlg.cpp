/*
 * Prepares six sliders: OnInitDialog walks one local table and gives each slider its range, tick
 * spacing and opening position. The controls belong to the caller and are held by reference, so
 * they must outlive this object.
 */
#include "pages/adv_set_dlg.h"

#include <array>
#include <functional>

namespace kestro {

CAdvSetDlg::CAdvSetDlg(SliderControl& sharpness, SliderControl& whiteBalance,
                       SliderControl& colorOption, SliderControl& saturation,
                       SliderControl& contrast, SliderControl& exposure)
    : sharpnessSlider(sharpness),
      whiteBalanceSlider(whiteBalance),
      colorOptionSlider(colorOption),
      saturationSlider(saturation),
      contrastSlider(contrast),
      exposureSlider(exposure) {}

void CAdvSetDlg::OnInitDialog() {
  struct SliderSetUp {
    std::reference_wrapper<SliderControl> slider;
    int maximum;
    int startPosition;
  };
  // clang-format off
  const std::array<SliderSetUp, 6> setUps{{
      // slider             maximum  start-up position
      {sharpnessSlider,     4,       2},
      {whiteBalanceSlider,  5,       0},
      {colorOptionSlider,   7,       4},
      {exposureSlider,      12,      6},
      {saturationSlider,    4,       2},
      {contrastSlider,      4,       2},
  }};
  // clang-format on
  for (const SliderSetUp& setUp : setUps) {
    SliderControl& slider = setUp.slider;
    // The maximum is itself a position, so 12 gives 13 positions and a start of 6 is the middle
    // one. The range goes in first because the start position must lie within it.
    slider.setRange(0, setUp.maximum, false);
    slider.setTicFreq(1);
    slider.setPos(setUp.startPosition);
  }
}

}  // namespace kestro
