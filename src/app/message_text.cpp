#include "app/message_text.h"

#include <cstddef>

#include "app/escaped_text.h"

namespace kestro {
namespace {

constexpr std::size_t longestQuoted = 40;

}  // namespace

std::string quotedForMessage(std::string_view text) {
  const std::string_view shown = firstCharacters(text, longestQuoted);
  const std::string_view cutOff = shown.size() < text.size() ? "..." : "";
  return "\"" + escapedText(shown, "\"") + std::string(cutOff) + "\"";
}

}  // namespace kestro
