#pragma once

#include <cstddef>
#include <cstdint>

#include "app/memory_pages.h"
#include "app/transfer_image.h"
#include "settings/camera_clock.h"
#include "settings/settings_image.h"

namespace kestro::test {

// A settings image whose every byte is known: signatures at both ends, body byte i set to
// i * step + start (so that bytes without a field tell apart), then every field of the layout
// table set to `fieldCode` and the clock's six fields to `clock`. A test sets its own fields after.
inline SettingsImage sampleImage(std::uint8_t step, std::uint8_t start, std::int32_t fieldCode,
                                 const CameraClock& clock) {
  SettingsImage image;
  image.reset();
  for (std::size_t i = 0; i < bodySize; ++i) {
    image.body().bytes[i] = static_cast<std::uint8_t>(i * step + start);
  }
  SettingsBody& body = image.body();
  for (const FieldInfo& info : fieldTable) {
    body.set(info.field, fieldCode);
  }
  body.set(Field::clockYear, clock.year);
  body.set(Field::clockMonth, clock.month);
  body.set(Field::clockDay, clock.day);
  body.set(Field::clockHour, clock.hour);
  body.set(Field::clockMinute, clock.minute);
  body.set(Field::clockSecond, clock.second);
  return image;
}

// What a freshly started window writes: every value one the window shows.
inline SettingsImage startUpImage() {
  SettingsImage image;
  image.reset();
  MemoryPages window;
  collectImage(image, window.pages);
  return image;
}

}  // namespace kestro::test
