/*
 * Expresses the public whole-file reads as length tests handed to readWholeFileIf, which opens the
 * file, applies the test and returns the result.
 */
#include "files/file_access.h"

#include <algorithm>

#include "files/read_whole_file.h"

namespace kestro {

ReadResult readWholeFile(const std::filesystem::path& path,
                         std::span<const std::uintmax_t> acceptedSizes) {
  return readWholeFileIf(path, [acceptedSizes](std::uintmax_t length) {
    // An empty list refuses every length, even 0.
    return std::find(acceptedSizes.begin(), acceptedSizes.end(), length) != acceptedSizes.end();
  });
}

ReadResult readWholeFile(const std::filesystem::path& path, std::uintmax_t largestSize) {
  // The limit is inclusive: with 10, a 10-byte file is read and an 11-byte one gives sizeRefused.
  return readWholeFileIf(path,
                         [largestSize](std::uintmax_t length) { return length <= largestSize; });
}

ReadResult readBackFromDevice(const std::filesystem::path& path, std::uintmax_t largestSize) {
  return readWholeFileIf(
      path, [largestSize](std::uintmax_t length) { return length <= largestSize; },
      CacheUse::fromDevice);
}

}  // namespace kestro
