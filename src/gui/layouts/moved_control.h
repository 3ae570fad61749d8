#pragma once

#include <wx/window.h>

namespace kestro::gui {

// Moves `control` onto `parent`, where it stands as shown or hidden as it stood before.
void moveOnto(wxWindow& control, wxWindow& parent);

}  // namespace kestro::gui
