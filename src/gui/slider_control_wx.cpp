#include "gui/slider_control_wx.h"

#include <algorithm>

namespace kestro::gui {

void WxSliderControl::setRange(int minimum, int maximum, bool) {
  slider_.SetRange(minimum, maximum);
}

void WxSliderControl::setTicFreq(int frequency) {
  slider_.SetTickFreq(frequency);
}

// A loaded value may lie anywhere; clamping here keeps the nearest-end rule whatever the toolkit
// would do with it.
void WxSliderControl::setPos(int position) {
  slider_.SetValue(std::clamp(position, slider_.GetMin(), slider_.GetMax()));
}

int WxSliderControl::getPos() const {
  return slider_.GetValue();
}

}  // namespace kestro::gui
