#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kestro {

// What Windows says about one disk: its storage device number and the instance IDs of the
// devices it hangs from, its parent first (USBSTOR\DISK&... under USB\VID_...&PID_...\...).
struct DiskFacts {
  std::uint32_t diskNumber = 0;
  std::vector<std::string> ancestorIds;
};

// One volume: the disks its extents lie on, and its drive letters and mount folders ("E:\").
struct VolumeFacts {
  std::vector<std::uint32_t> diskNumbers;
  std::vector<std::filesystem::path> mountPaths;
};

// The mount paths of the volumes that lie on a disk of the device `cameraId`, in the order the
// volumes are given, each once. Instance IDs compare without regard to ASCII case, as Windows
// compares them.
std::vector<std::filesystem::path> cardVolumePaths(std::string_view cameraId,
                                                   const std::vector<DiskFacts>& disks,
                                                   const std::vector<VolumeFacts>& volumes);

}  // namespace kestro
