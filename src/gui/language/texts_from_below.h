#pragma once

#include <array>

namespace kestro::gui {

// The texts that the layers below the window hand it whole (status texts, messages, the Language
// list's items), marked here so that the catalogues carry them. Those layers are shared with the
// terminal tool, whose output stays English, so they hold no translation themselves; the window
// looks each text up as it shows it (translated()).
extern const std::array<const char*, 16> textsFromBelow;

// A text from below that ends in a value from the file: the part before the value is `prefix`,
// and `format` is the whole text with %s for the value, which is what the catalogues translate.
struct PrefixedText {
  const char* prefix;
  const char* format;
};
extern const std::array<PrefixedText, 1> prefixedTextsFromBelow;

}  // namespace kestro::gui
