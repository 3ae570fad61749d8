/*
 * Moves the camera settings between file bytes and the in-memory image. A load picks what to fill
 * by the file's length, get and set then work on the body's integers in place, and fileBytes joins
 * header, body and trailer again. Body bytes that no set touches come out as they were loaded.
 */
#include "settings/settings_image.h"

#include <algorithm>

namespace kestro {

std::int32_t SettingsBody::get(Field field) const {
  const std::size_t at = fieldOffset(field);
  // Each byte widens to unsigned before its shift, so a top byte of 0x80 or more cannot overflow a
  // signed int. Bytes 1, 2, 0, 0 give 1 + 2 * 256 = 513.
  const std::uint32_t raw = static_cast<std::uint32_t>(bytes[at]) |
                            static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
                            static_cast<std::uint32_t>(bytes[at + 2]) << 16 |
                            static_cast<std::uint32_t>(bytes[at + 3]) << 24;
  return static_cast<std::int32_t>(raw);
}

void SettingsBody::set(Field field, std::int32_t value) {
  const std::size_t at = fieldOffset(field);
  const auto raw = static_cast<std::uint32_t>(value);
  for (std::size_t i = 0; i < 4; ++i) {
    // The cast keeps the low eight bits of each shift: 513 is stored as 1, 2, 0, 0.
    bytes[at + i] = static_cast<std::uint8_t>(raw >> (8 * i));
  }
}

std::span<const std::uint8_t, firmwareVersionSize> SettingsBody::firmwareVersion() const {
  return std::span<const std::uint8_t, bodySize>(bytes)
      .subspan<firmwareVersionOffset, firmwareVersionSize>();
}

void SettingsImage::reset() {
  header_.fill(0);
  body_.bytes.fill(0);
  trailer_.fill(0);
  std::copy(signatureText.begin(), signatureText.end(), header_.begin());
  std::copy(signatureText.begin(), signatureText.end(), trailer_.begin());
}

LoadResult SettingsImage::load(std::span<const std::uint8_t> file) {
  if (file.size() == imageSize) {
    const auto bodyStart = file.begin() + signatureSize;
    const auto trailerStart = bodyStart + bodySize;
    std::copy(file.begin(), bodyStart, header_.begin());
    std::copy(bodyStart, trailerStart, body_.bytes.begin());
    std::copy(trailerStart, file.end(), trailer_.begin());
    return LoadResult::wholeFile;
  }
  if (file.size() == bodySize) {
    // Header and trailer keep what they held, so without an earlier reset or whole-file load
    // fileBytes would write zeros there.
    std::copy(file.begin(), file.end(), body_.bytes.begin());
    return LoadResult::bodyOnly;
  }
  return LoadResult::wrongSize;
}

std::array<std::uint8_t, imageSize> SettingsImage::fileBytes() const {
  std::array<std::uint8_t, imageSize> out{};
  auto next = std::copy(header_.begin(), header_.end(), out.begin());
  next = std::copy(body_.bytes.begin(), body_.bytes.end(), next);
  std::copy(trailer_.begin(), trailer_.end(), next);
  return out;
}

std::u16string SettingsImage::firmwareVersionText() const {
  std::u16string text;
  for (const std::uint8_t byte : body_.firmwareVersion()) {
    if (byte == 0) {
      break;
    }
    // Each byte widens as a signed char: 0x80..0xFF become U+FF80..U+FFFF.
    text.push_back(
        static_cast<char16_t>(static_cast<std::int16_t>(static_cast<std::int8_t>(byte))));
  }
  return text;
}

}  // namespace kestro
