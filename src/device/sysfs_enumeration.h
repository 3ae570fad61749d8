#pragma once

#include <filesystem>

#include "device/device_enumeration.h"

namespace kestro {

// Present USB devices from sysfs: every entry of <root>/bus/usb/devices that has idVendor and
// idProduct files is one device, named USB\VID_vvvv&PID_pppp\<entry name>, in sorted name order.
// Interface entries (names with a colon) are not devices. Without <root>/bus/usb there is no USB
// bus and so no device; a sysfs that cannot be listed gives no list at all. An ID file that
// exists but cannot be read makes that device's instance ID unreadable.
class SysfsEnumeration : public DeviceEnumeration {
 public:
  explicit SysfsEnumeration(std::filesystem::path sysRoot = "/sys");
  std::unique_ptr<DeviceList> presentDevices() override;

 private:
  std::filesystem::path sysRoot_;
};

}  // namespace kestro
