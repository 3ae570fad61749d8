#pragma once

#include <string>

namespace kestro {

// Instance IDs are ASCII in practice, and matching looks at ASCII only; anything else becomes '?'
// so it can never pass for a marker or a digit.
inline std::string asciiText(const wchar_t* text) {
  std::string ascii;
  for (; *text != L'\0'; ++text) {
    ascii.push_back(*text < 0x80 ? static_cast<char>(*text) : '?');
  }
  return ascii;
}

}  // namespace kestro
