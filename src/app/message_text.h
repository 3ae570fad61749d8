#pragma once

#include <string>
#include <string_view>

namespace kestro {

// `text` fit to be quoted in a message, in double quotes: escaped as file names are shown (and
// the quote itself), cut at a character boundary to at most a short line.
std::string quotedForMessage(std::string_view text);

}  // namespace kestro
