#pragma once

#include <string_view>

#include "device/device_enumeration.h"
#include "device/message_sink.h"

namespace kestro {

// True when a present device matches; false otherwise. A failure to list the devices or to
// identify one of them is reported through `messages` and answers false.
bool DetectCamera(DeviceEnumeration& devices, MessageSink& messages, std::string_view wantedPid,
                  std::string_view wantedVid);

}  // namespace kestro
