#include "app/escaped_text.h"

#include <cstdint>

namespace kestro {
namespace {

// The length of the UTF-8 sequence of one printable character at the start of `bytes`, or 0 when
// those bytes are not one: broken or overlong sequences, surrogates, code points past U+10FFFF,
// and control characters, which would break a message apart or drive a terminal.
std::size_t printableSequence(std::string_view bytes) {
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(bytes[i]); };
  const std::uint8_t lead = byte(0);
  if (lead < 0x80) {
    return lead >= 0x20 && lead != 0x7F ? 1 : 0;
  }
  std::size_t length = 0;
  char32_t point = 0;
  char32_t smallest = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2, point = lead & 0x1Fu, smallest = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, point = lead & 0x0Fu, smallest = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, point = lead & 0x07u, smallest = 0x10000;
  } else {
    return 0;
  }
  if (bytes.size() < length) {
    return 0;
  }
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) {
      return 0;
    }
    point = (point << 6) | (byte(i) & 0x3Fu);
  }
  const bool surrogate = point >= 0xD800 && point <= 0xDFFF;
  const bool c1Control = point >= 0x80 && point <= 0x9F;
  if (point < smallest || point > 0x10FFFF || surrogate || c1Control) {
    return 0;
  }
  return length;
}

}  // namespace

std::string escapedText(std::string_view bytes) {
  static constexpr std::string_view hex = "0123456789ABCDEF";
  std::string_view rest = bytes;
  std::string shown;
  shown.reserve(rest.size());
  while (!rest.empty()) {
    const std::size_t length = printableSequence(rest);
    if (length > 0) {
      shown.append(rest.substr(0, length));
      rest.remove_prefix(length);
      continue;
    }
    const auto byte = static_cast<std::uint8_t>(rest.front());
    shown += "\\x";
    shown += hex[byte >> 4];
    shown += hex[byte & 0x0F];
    rest.remove_prefix(1);
  }
  return shown;
}

}  // namespace kestro
