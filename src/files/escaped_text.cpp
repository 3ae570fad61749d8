#include "files/escaped_text.h"

#include <algorithm>
#include <cstdint>

namespace kestro {
namespace {

constexpr std::string_view hexDigits = "0123456789ABCDEF";

void appendEscape(std::string& shown, std::uint8_t byte) {
  shown += "\\x";
  shown += hexDigits[byte >> 4];
  shown += hexDigits[byte & 0x0F];
}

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
  // Embeddings, overrides and isolates reorder what follows them on screen, so a name could
  // show as another.
  const bool bidiControl =
      (point >= 0x202A && point <= 0x202E) || (point >= 0x2066 && point <= 0x2069);
  if (point < smallest || point > 0x10FFFF || surrogate || c1Control || bidiControl) {
    return 0;
  }
  return length;
}

}  // namespace

std::string escapedText(std::string_view bytes, std::string_view alsoEscaped) {
  std::string_view rest = bytes;
  std::string shown;
  shown.reserve(rest.size());
  while (!rest.empty()) {
    const std::size_t length = printableSequence(rest);
    const bool escapedAnyway =
        length == 1 &&
        (rest.front() == '\\' || alsoEscaped.find(rest.front()) != std::string_view::npos);
    if (length > 0 && !escapedAnyway) {
      shown.append(rest.substr(0, length));
      rest.remove_prefix(length);
      continue;
    }
    appendEscape(shown, static_cast<std::uint8_t>(rest.front()));
    rest.remove_prefix(1);
  }
  return shown;
}

std::string escapedWindowsPath(std::string_view utf8) {
  std::string shown;
  std::size_t start = 0;
  while (start <= utf8.size()) {
    const std::size_t separator = std::min(utf8.find('\\', start), utf8.size());
    shown += escapedText(utf8.substr(start, separator - start));
    if (separator < utf8.size()) {
      shown += '\\';
    }
    start = separator + 1;
  }
  return shown;
}

std::string_view firstCharacters(std::string_view text, std::size_t mostBytes) {
  if (text.size() <= mostBytes) {
    return text;
  }
  std::size_t end = mostBytes;
  // Back off to the start of the character the cut would split: continuation bytes are 10xxxxxx.
  while (end > 0 && (static_cast<std::uint8_t>(text[end]) & 0xC0) == 0x80) {
    --end;
  }
  return text.substr(0, end);
}

}  // namespace kestro
