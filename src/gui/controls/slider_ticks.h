#pragma once

#include <wx/slider.h>

namespace kestro::gui {

// How far the tick of a vertical slider's first position lies below the slider's top edge, which
// is as far as its last position's tick lies above the bottom edge; the ticks between are evenly
// spaced. It is the toolkit's own geometry (the trough's margins and half the thumb).
int firstTickOffset(wxSlider& slider);

}  // namespace kestro::gui
