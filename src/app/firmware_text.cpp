#include "app/firmware_text.h"

namespace kestro {
namespace {

// The firmware text holds one 16-bit unit per byte of the field, U+FF80..U+FFFF included, so no
// surrogates: each unit encodes on its own.
void appendUtf8(std::string& out, char16_t unit) {
  const auto value = static_cast<unsigned>(unit);
  if (value < 0x80) {
    out.push_back(static_cast<char>(value));
  } else if (value < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (value >> 6)));
    out.push_back(static_cast<char>(0x80 | (value & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xE0 | (value >> 12)));
    out.push_back(static_cast<char>(0x80 | ((value >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (value & 0x3F)));
  }
}

}  // namespace

std::string firmwareVersionUtf8(const SettingsImage& image) {
  std::string text;
  for (const char16_t unit : image.firmwareVersionText()) {
    appendUtf8(text, unit);
  }
  return text;
}

}  // namespace kestro
