/*
 * Joins disks to volumes by disk number: the first pass collects the disks below the camera, the
 * second the mount paths of volumes touching one of them.
 */
#include "device/windows_volumes.h"

#include <algorithm>

namespace kestro {
namespace {

// The sizes are compared first because std::equal reads as many characters from `b` as `a` has.
// For example, "usb\vid_12ab" equals "USB\VID_12AB".
bool sameId(std::string_view a, std::string_view b) {
  const auto lower = [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace

std::vector<std::filesystem::path> cardVolumePaths(std::string_view cameraId,
                                                   const std::vector<DiskFacts>& disks,
                                                   const std::vector<VolumeFacts>& volumes) {
  std::vector<std::uint32_t> cameraDisks;
  for (const DiskFacts& disk : disks) {
    const bool underCamera =
        std::any_of(disk.ancestorIds.begin(), disk.ancestorIds.end(),
                    [&](const std::string& id) { return sameId(id, cameraId); });
    if (underCamera) {
      cameraDisks.push_back(disk.diskNumber);
    }
  }
  std::vector<std::filesystem::path> paths;
  for (const VolumeFacts& volume : volumes) {
    // A volume may span several disks, and one shared disk is enough: with camera disk 2, a volume
    // on disks 1 and 2 is taken.
    const bool onCamera =
        std::any_of(volume.diskNumbers.begin(), volume.diskNumbers.end(), [&](std::uint32_t n) {
          return std::find(cameraDisks.begin(), cameraDisks.end(), n) != cameraDisks.end();
        });
    if (!onCamera) {
      continue;
    }
    for (const std::filesystem::path& path : volume.mountPaths) {
      // Searching the result rather than sorting it keeps the volumes' order.
      if (std::find(paths.begin(), paths.end(), path) == paths.end()) {
        paths.push_back(path);
      }
    }
  }
  return paths;
}

}  // namespace kestro
