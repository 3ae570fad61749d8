#pragma once

#include <wx/sizer.h>
#include <wx/slider.h>

#include <vector>

namespace kestro::gui {

// A vertical slider's position labels, each beside its position's tick: the sizer stands to the
// slider's right and sets its labels, top position first, at the heights of the slider's ticks.
// It asks the slider for room enough that no two labels touch.
class TickLabelsSizer : public wxSizer {
 public:
  TickLabelsSizer(wxSlider& slider, const std::vector<wxWindow*>& labels);

  wxSize CalcMin() override;
  void RepositionChildren(const wxSize& minSize) override;

 private:
  // The slider's `firstTickOffset`, measured again only when its size or resolution has changed
  // since: measuring moves the thumb on Windows, and each layout asks for it.
  int tickOffset();

  wxSlider& slider_;
  int offset_ = 0;
  wxSize measuredSize_ = wxDefaultSize;
  wxSize measuredDpi_ = wxDefaultSize;
};

}  // namespace kestro::gui
