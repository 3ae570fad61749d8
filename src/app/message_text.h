#pragma once

#include <string>
#include <string_view>

namespace kestro {

// `text` fit to be quoted in a message: control characters escaped, at most a short line long.
std::string quotedForMessage(std::string_view text);

}  // namespace kestro
