#include "app/message_text.h"

#include <array>
#include <cstddef>
#include <cstdio>

namespace kestro {
namespace {

constexpr std::size_t longestQuoted = 40;

}  // namespace

std::string quotedForMessage(std::string_view text) {
  std::string out = "\"";
  for (std::size_t index = 0; index < text.size(); ++index) {
    if (index == longestQuoted) {
      out += "...";
      break;
    }
    const auto byte = static_cast<unsigned char>(text[index]);
    if (byte < 0x20 || byte == 0x7F || byte == '"' || byte == '\\') {
      std::array<char, 8> escaped{};
      std::snprintf(escaped.data(), escaped.size(), "\\x%02X", byte);
      out += escaped.data();
    } else {
      out.push_back(static_cast<char>(byte));
    }
  }
  return out + "\"";
}

}  // namespace kestro
