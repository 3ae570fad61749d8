#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace kestro {

// The open and save dialogs of the Load and Generate commands.
class FileDialogs {
 public:
  virtual ~FileDialogs() = default;

  // The settings file to read, or nothing when the user cancelled.
  virtual std::optional<std::filesystem::path> askOpenPath() = 0;

  // Where to write the settings file, offering `defaultName`. A name typed without an extension
  // gets ".bin", and overwriting an existing file has been confirmed by the user. Nothing when
  // the user cancelled.
  virtual std::optional<std::filesystem::path> askSavePath(std::string_view defaultName) = 0;
};

}  // namespace kestro
