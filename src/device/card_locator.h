#pragma once

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace kestro {

// Where the file systems of a USB device's mass-storage side are mounted: the camera's card, as
// the system shows it once the camera is plugged in.
class CardLocator {
 public:
  virtual ~CardLocator() = default;

  // The folders at which the file systems of the device with this instance ID (as detection
  // found it) are mounted, in the system's order; none when nothing of it is mounted or that
  // cannot be found out.
  virtual std::vector<std::filesystem::path> cardFolders(std::string_view instanceId) = 0;
};

// This system's own: sysfs and the mount table on Linux, the configuration manager and the
// storage device numbers on Windows.
std::unique_ptr<CardLocator> systemCardLocator();

}  // namespace kestro
