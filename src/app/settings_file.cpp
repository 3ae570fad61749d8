/*
 * Reads a file of one of two accepted lengths into a copy of a given image, and turns a failed
 * read or a refused length into an error text.
 */
#include "app/settings_file.h"

#include <array>
#include <cstdint>
#include <string>

#include "files/file_access.h"

namespace kestro {

OpenedSettings openSettingsFile(const std::filesystem::path& path, const SettingsImage& onto) {
  constexpr std::array<std::uintmax_t, 2> loadableSizes{imageSize, bodySize};
  const ReadResult file = readWholeFile(path, loadableSizes);
  switch (file.status) {
    case ReadStatus::failed:
      return {std::nullopt, file.error};
    case ReadStatus::sizeRefused:
      return {std::nullopt,
              displayPath(path) + ": " + std::string(wrongSizeMessage) + " A settings file has " +
                  std::to_string(imageSize) + " or " + std::to_string(bodySize) + " bytes.",
              true};
    case ReadStatus::read:
      break;
  }
  // Loading into a copy leaves the caller's image untouched; after a 364-byte file the copy still
  // has the other 380 - 364 = 16 bytes of `onto`.
  SettingsImage image = onto;
  image.load(file.bytes);
  return {image, {}};
}

OpenedSettings openSettingsFile(const std::filesystem::path& path) {
  SettingsImage reset;
  reset.reset();
  return openSettingsFile(path, reset);
}

}  // namespace kestro
