#pragma once

#include <memory>
#include <optional>
#include <string>

namespace kestro {

// One walk over the devices present right now. Obtaining it may fail (the list cannot be had);
// reading one device's instance ID may fail too. The list is released when the object goes.
class DeviceList {
 public:
  virtual ~DeviceList() = default;

  // Moves to the next device; false once past the last one. The first call moves to device 0.
  virtual bool next() = 0;
  // The current device's instance ID, or nothing when it cannot be read.
  virtual std::optional<std::string> instanceId() = 0;
};

class DeviceEnumeration {
 public:
  virtual ~DeviceEnumeration() = default;

  // The present devices, or nullptr when the system will not list them.
  virtual std::unique_ptr<DeviceList> presentDevices() = 0;

  // Why the last presentDevices() gave no list, in the system's words; empty when it gave none.
  virtual std::string listFailure() const { return {}; }
};

// This system's own enumeration: sysfs on Linux, SetupAPI on Windows.
std::unique_ptr<DeviceEnumeration> systemDeviceEnumeration();

}  // namespace kestro
