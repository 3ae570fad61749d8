#pragma once

#include <wx/bmpbndl.h>
#include <wx/iconbndl.h>

#include <string_view>

namespace kestro::gui {

// Makes the artwork and the layouts of the first screen compiled into the program available. Call
// once, before the first window is made.
void loadResources();

// Makes the compiled-in layout named `layout` available: the first screen's are from the start;
// the others, which the first screen does not need, are all read the first time one is asked for.
void makeLayoutAvailable(std::string_view layout);

// The application icon in every size it was rendered at, up to `largestSize` pixels.
wxIconBundle applicationIcons(int largestSize = 256);

// The header logo, sharp at 1x and 2x; with a light wordmark when the theme is dark.
wxBitmapBundle logoBitmap();
// The logo at scale 1 alone, cheaper for the first frame.
wxBitmap logoAtScale1();

}  // namespace kestro::gui
