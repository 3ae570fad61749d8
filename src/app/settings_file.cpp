#include "app/settings_file.h"

#include <array>
#include <cstdint>

#include "app/file_access.h"

namespace kestro {

OpenedSettings openSettingsFile(const std::filesystem::path& path) {
  constexpr std::array<std::uintmax_t, 2> loadableSizes{imageSize, bodySize};
  const ReadResult file = readWholeFile(path, loadableSizes);
  switch (file.status) {
    case ReadStatus::failed:
      return {std::nullopt, file.error};
    case ReadStatus::sizeRefused:
      return {std::nullopt,
              displayPath(path) + ": Size is Incorrect! A settings file has 380 or 364 bytes."};
    case ReadStatus::read:
      break;
  }
  SettingsImage image;
  image.reset();
  image.load(file.bytes);
  return {image, {}};
}

}  // namespace kestro
