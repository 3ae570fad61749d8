#include "gui/controls/slider_control_wx.h"

#include <algorithm>

#include "gui/controls/control_by_id.h"

namespace kestro::gui {
namespace {

// GTK marks the positions between the ends only; the ends are marked here, as Windows marks them.
void markTicks(wxSlider& slider, int frequency) {
  slider.SetTickFreq(frequency);
  if (frequency > 0) {
    slider.SetTick(slider.GetMin());
    slider.SetTick(slider.GetMax());
  }
}

}  // namespace

void WxSliderControl::setRange(int minimum, int maximum, bool) {
  if (slider_ == nullptr) {
    keptMinimum_ = minimum;
    keptMaximum_ = maximum;
    keptPosition_ = std::clamp(keptPosition_, minimum, maximum);
    return;
  }
  slider_->SetRange(minimum, maximum);
}

void WxSliderControl::setTicFreq(int frequency) {
  if (slider_ == nullptr) {
    keptTickFrequency_ = frequency;
    return;
  }
  markTicks(*slider_, frequency);
}

// A loaded value may lie anywhere; clamping here keeps the nearest-end rule whatever the toolkit
// would do with it.
void WxSliderControl::setPos(int position) {
  if (slider_ == nullptr) {
    keptPosition_ = std::clamp(position, keptMinimum_, keptMaximum_);
    return;
  }
  slider_->SetValue(std::clamp(position, slider_->GetMin(), slider_->GetMax()));
}

int WxSliderControl::getPos() const {
  if (slider_ == nullptr) {
    return keptPosition_;
  }
  return slider_->GetValue();
}

void WxSliderControl::attach(wxWindow& controls) {
  slider_ = &controlById<wxSlider>(controls, controlId_);
  slider_->SetRange(keptMinimum_, keptMaximum_);
  markTicks(*slider_, keptTickFrequency_);
  slider_->SetValue(keptPosition_);
}

}  // namespace kestro::gui
