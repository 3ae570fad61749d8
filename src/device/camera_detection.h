#pragma once

#include <string_view>

#include "device/device_enumeration.h"
#include "device/message_sink.h"

namespace kestro {

// The camera's USB product and vendor IDs, as both programs look for them.
inline constexpr std::string_view cameraPid = "8611";
inline constexpr std::string_view cameraVid = "0603";

// True when a present device matches; false otherwise. A failure to list the devices or to
// identify one of them is reported through `messages` and answers false.
bool detectCamera(DeviceEnumeration& devices, MessageSink& messages, std::string_view wantedPid,
                  std::string_view wantedVid);

}  // namespace kestro
