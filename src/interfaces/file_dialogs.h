#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace kestro {

// The open and save dialogs of the Load and Generate commands.
class FileDialogs {
 public:
  virtual ~FileDialogs() = default;

  // The settings file to read, or nothing when the user cancelled. The dialog starts in
  // `startFolder` with the file `selectedName` in it selected; either may be empty, for the
  // toolkit's own choice.
  virtual std::optional<std::filesystem::path> askOpenPath(
      const std::filesystem::path& startFolder, const std::filesystem::path& selectedName) = 0;

  // Where to write the settings file, starting in `startFolder` (empty: the toolkit's choice) and
  // offering `defaultName`. A name typed without an extension gets ".bin", and overwriting an
  // existing file has been confirmed by the user. Nothing when the user cancelled.
  virtual std::optional<std::filesystem::path> askSavePath(const std::filesystem::path& startFolder,
                                                           std::string_view defaultName) = 0;
};

}  // namespace kestro
