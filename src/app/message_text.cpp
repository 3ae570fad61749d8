#include "app/message_text.h"

#include <cstddef>

#include "files/escaped_text.h"

namespace kestro {
namespace {

constexpr std::size_t longestQuoted = 40;

}  // namespace

std::string quotedForMessage(std::string_view text) {
  const std::string_view shown = firstCharacters(text, longestQuoted);
  // Appended piece by piece: GCC 12 at -O3 sees overlapping copies in chained additions of
  // strings where there are none (its bug 105329), which -Werror turns into a failed build.
  std::string quoted = "\"";
  quoted += escapedText(shown, "\"");
  if (shown.size() < text.size()) {
    quoted += "...";
  }
  quoted += '"';
  return quoted;
}

}  // namespace kestro
