#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "settings/settings_layout.h"

namespace kestro {

// The 364 bytes between the two signatures. Integer fields are read and written little-endian
// whatever the host's byte order; everything else is kept as raw bytes.
class SettingsBody {
 public:
  std::int32_t get(Field field) const;
  void set(Field field, std::int32_t value);

  std::span<const std::uint8_t, firmwareVersionSize> firmwareVersion() const;

  std::array<std::uint8_t, bodySize> bytes{};
};

enum class LoadResult { wholeFile, bodyOnly, wrongSize };

// The one in-memory copy of the settings file: header signature, body, trailer signature.
class SettingsImage {
 public:
  // Zero everything, then write the signature at both ends.
  void reset();

  // `file` must be the whole content of a file that was read in full. 380 bytes replace the
  // whole image, 364 bytes the body; any other length changes nothing.
  LoadResult load(std::span<const std::uint8_t> file);

  std::array<std::uint8_t, imageSize> fileBytes() const;

  // The firmware version: the bytes before the first zero byte (all 32 when there is none),
  // each sign-extended to one 16-bit character.
  std::u16string firmwareVersionText() const;

  SettingsBody& body() { return body_; }
  const SettingsBody& body() const { return body_; }

 private:
  std::array<std::uint8_t, signatureSize> header_{};
  SettingsBody body_;
  std::array<std::uint8_t, signatureSize> trailer_{};
};

static_assert(sizeof(SettingsImage) == imageSize);

}  // namespace kestro
