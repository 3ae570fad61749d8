#pragma once

#include <array>

namespace kestro::gui {

// The texts that the layers below the window hand it whole (status texts, messages, the Language
// list's items), marked here so that the catalogues carry them. Those layers are shared with the
// terminal tool, whose output stays English, so they hold no translation themselves; the window
// looks each text up as it shows it (translated()).
extern const std::array<const char*, 19> textsFromBelow;

// Texts from below with a value in them: each format has one %s where the text has the value
// (a firmware version, the system's own error text, product numbers), which stays as it is
// while the rest is translated.
extern const std::array<const char*, 4> formatsFromBelow;

}  // namespace kestro::gui
