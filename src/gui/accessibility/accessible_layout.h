#pragma once

#include <wx/window.h>

#include <string_view>

namespace kestro::gui {

// Gives the controls of a layout just loaded onto `root` what a screen reader needs beyond their
// own texts: names where a control has no text of its own, the group and the box of each radio
// button, the meaning of each slider position and a live status line. Runs whenever a layout is
// built (the first screen's right after its first frame), so every page is described however late
// it is made.
void describeForReaders(wxWindow& root, std::string_view layout);

}  // namespace kestro::gui
