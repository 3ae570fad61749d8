#pragma once

#include <string>
#include <string_view>

namespace kestro {

// Any bytes as UTF-8 text for a message or a terminal: printable UTF-8 stays as it is; every
// other byte (a control character, a broken or overlong sequence) becomes \xNN, so that nothing
// from outside can drive the terminal or break a message apart, and different texts stay apart.
std::string escapedText(std::string_view bytes);

}  // namespace kestro
