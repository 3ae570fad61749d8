#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "settings/settings_image.h"
#include "support/model_pages.h"

namespace kestro::fuzz {

using FileBytes = std::array<std::uint8_t, imageSize>;

// Ends the run with a message when a property does not hold; libFuzzer keeps the input.
void check(bool holds, const char* property);

// The main dialog's state right after start-up, over in-memory controls: a reset image, the
// pages at their defaults and both pickers on a fixed instant in their range.
class Dialog {
 public:
  Dialog();

  // Load as the command does: the image takes the file, and an accepted file is shown.
  LoadResult load(std::span<const std::uint8_t> file);
  // Generate as the command does: the pages are collected and the image's bytes are what is
  // written. Checks that the bytes without a control are those of the last accepted file.
  FileBytes generate();

  test::ModelPages pages;

 private:
  void show();

  SettingsImage image_;
  MemoryStatusLine statusLine_;
  FileBytes lastAccepted_{};  // the image after the last accepted load, or after the reset
};

// Load, show, collect and write `file` on a fresh dialog; the bytes written.
FileBytes roundTrip(std::span<const std::uint8_t> file);

}  // namespace kestro::fuzz
