#pragma once

#include <filesystem>

#include "device/device_enumeration.h"

namespace kestro {

// Present USB devices from sysfs: every entry of <root>/bus/usb/devices that has idVendor and
// idProduct files is one device, named USB\VID_vvvv&PID_pppp\<entry name>, in sorted name order.
class SysfsEnumeration : public DeviceEnumeration {
 public:
  explicit SysfsEnumeration(std::filesystem::path sysRoot = "/sys");
  std::unique_ptr<DeviceList> presentDevices() override;

 private:
  std::filesystem::path sysRoot_;
};

}  // namespace kestro
