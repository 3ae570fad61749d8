#pragma once

#include <memory>

#include "device/device_enumeration.h"

namespace kestro {

// Present devices of every class, as SetupAPI reports them, in the system's order.
class SetupApiEnumeration : public DeviceEnumeration {
 public:
  std::unique_ptr<DeviceList> presentDevices() override;
};

}  // namespace kestro
