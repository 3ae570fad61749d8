#pragma once

#include <wx/slider.h>

#include "interfaces/slider_control.h"

namespace kestro::gui {

// A vertical wx slider, minimum at the top, one tick per position.
//
// Until its page's controls are built the range, tick frequency and position are kept here, and
// the built slider is given them.
class WxSliderControl : public SliderControl {
 public:
  explicit WxSliderControl(int controlId) : controlId_(controlId) {}

  // wx redraws on every change, so the redraw flag has nothing to do.
  void setRange(int minimum, int maximum, bool redraw) override;
  void setTicFreq(int frequency) override;
  void setPos(int position) override;
  int getPos() const override;

  // From now on the slider on `controls` is the one set and asked.
  void attach(wxWindow& controls);

 private:
  int controlId_;
  wxSlider* slider_ = nullptr;
  int keptMinimum_ = 0;
  int keptMaximum_ = 0;
  int keptTickFrequency_ = 1;
  int keptPosition_ = 0;
};

}  // namespace kestro::gui
