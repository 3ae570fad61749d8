#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "device/card_locator.h"
#include "device/mount_table.h"

namespace kestro {

// The card of a USB device found by SysfsEnumeration: from the device's folder in
// <root>/bus/usb/devices down to its block devices (a disk and its partitions, by their `dev`
// numbers), which are looked up in the mount table.
class SysfsCardLocator : public CardLocator {
 public:
  explicit SysfsCardLocator(std::filesystem::path sysRoot = "/sys",
                            std::filesystem::path mountInfo = "/proc/self/mountinfo");
  std::vector<std::filesystem::path> cardFolders(std::string_view instanceId) override;

 private:
  std::filesystem::path sysRoot_;
  std::filesystem::path mountInfo_;
};

// The block devices below a device's sysfs folder, disk first and then its partitions, in name
// order. Links are not followed (sysfs links every device to its bus, driver and parent, which
// would lead out of the device), and the walk goes only so deep and so wide: what lies below a
// device is a few levels of interfaces and SCSI hosts.
std::vector<DeviceNumber> blockDevicesBelow(const std::filesystem::path& deviceFolder);

// The block devices of the USB device with this instance ID, as SysfsEnumeration names it (its
// entry in <sysRoot>/bus/usb/devices is the ID's part after the last backslash).
std::vector<DeviceNumber> usbBlockDevices(const std::filesystem::path& sysRoot,
                                          std::string_view instanceId);

// The mount table's text (/proc/self/mountinfo), or nothing when it cannot be read whole.
std::optional<std::string> readMountInfo(const std::filesystem::path& path);

}  // namespace kestro
