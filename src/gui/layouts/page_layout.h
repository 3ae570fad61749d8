#pragma once

#include <wx/window.h>

namespace kestro::gui {

// Finishes a settings page just loaded from its layout, before its first layout: the controls a
// box frames are moved beside the box, onto the page; the choices of each column of boxes get one
// width, so that they line up from box to box; every title keeps room for its change mark; and a
// slider's position labels stand at its ticks.
void finishPageLayout(wxWindow& page);

}  // namespace kestro::gui
