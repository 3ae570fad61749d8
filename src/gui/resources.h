#pragma once

#include <wx/bmpbndl.h>
#include <wx/iconbndl.h>

namespace kestro::gui {

// Makes the layouts and artwork compiled into the program available. Call once, before the first
// window is made.
void loadResources();

// The application icon in every size it was rendered at, up to `largestSize` pixels.
wxIconBundle applicationIcons(int largestSize = 256);

// The header logo, sharp at 1x and 2x.
wxBitmapBundle logoBitmap();

}  // namespace kestro::gui
