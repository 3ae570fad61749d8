#pragma once

#include <memory>
#include <string>

#include "device/device_enumeration.h"

namespace kestro {

// Present devices of every class, as SetupAPI reports them, in the system's order.
class SetupApiEnumeration : public DeviceEnumeration {
 public:
  std::unique_ptr<DeviceList> presentDevices() override;
  std::string listFailure() const override { return listFailure_; }

 private:
  std::string listFailure_;
};

}  // namespace kestro
