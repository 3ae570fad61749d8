#pragma once

#include <wx/slider.h>

#include "pages/slider_control.h"

namespace kestro::gui {

// A vertical wx slider, minimum at the top, one tick per position.
class WxSliderControl : public SliderControl {
 public:
  explicit WxSliderControl(wxSlider& slider) : slider_(slider) {}

  // wx redraws on every change, so the redraw flag has nothing to do.
  void setRange(int minimum, int maximum, bool redraw) override;
  void setTicFreq(int frequency) override;
  void setPos(int position) override;
  int getPos() const override;

 private:
  wxSlider& slider_;
};

}  // namespace kestro::gui
