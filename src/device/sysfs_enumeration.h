#pragma once

#include <filesystem>
#include <string>

#include "device/device_enumeration.h"

namespace kestro {

// Present USB devices from sysfs: every entry of <root>/bus/usb/devices that is a folder in which
// idVendor and idProduct can be seen is one device, named USB\VID_vvvv&PID_pppp\<entry name>, in
// sorted name order. Interface entries (names with a colon) are not devices, nor are entries that
// cannot be looked into. Without <root>/bus/usb there is no USB bus and so no device; a sysfs that
// cannot be listed gives no list at all. A device unplugged during the walk is passed over; one
// whose ID files are there but cannot be read, or hold anything but four hex digits, cannot be
// identified.
class SysfsEnumeration : public DeviceEnumeration {
 public:
  explicit SysfsEnumeration(std::filesystem::path sysRoot = "/sys");
  std::unique_ptr<DeviceList> presentDevices() override;
  std::string listFailure() const override { return listFailure_; }

 private:
  std::filesystem::path sysRoot_;
  std::string listFailure_;
};

}  // namespace kestro
