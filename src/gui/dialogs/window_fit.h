#pragma once

#include <wx/toplevel.h>

namespace kestro::gui {

// Sizes `window` to hold what its sizer holds, as it grows (a bar, a link, a built page), without
// ever leaving its screen's work area: where the screen is too small, `scrolling` (the part of the
// window that scrolls, laid out by a sizer of its own) gives up room, down to `smallest`, and the
// rest of the window stays whole. With `WindowFit::grow` the window only grows, so that what the
// user made larger stays so; with `WindowFit::snug` it takes its content's size, as when
// something it held for a while is gone. Its minimum becomes what it holds with `scrolling` at
// `smallest`, so no resize can cut anything off. Returns the window's size.
enum class WindowFit { grow, snug };
wxSize fitToScreen(wxTopLevelWindow& window, wxWindow& scrolling, wxSize smallest, WindowFit fit);

}  // namespace kestro::gui
