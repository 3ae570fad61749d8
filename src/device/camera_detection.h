#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "device/device_enumeration.h"
#include "interfaces/message_sink.h"

namespace kestro {

// The camera's USB product and vendor IDs, as both programs look for them.
inline constexpr std::string_view cameraPid = "8611";
inline constexpr std::string_view cameraVid = "0603";

// What one walk over the present devices saw, enough to say why the camera was not found.
struct CameraSearch {
  enum class Outcome {
    found,         // a present device matched
    absent,        // the walk ended without a match
    unlisted,      // the system would not list the devices
    unidentified,  // a device's instance ID could not be read, which ends the walk
  };
  // The most products of the wanted vendor that are kept: a message names no more than a few.
  static constexpr std::size_t mostOtherProducts = 3;

  Outcome outcome = Outcome::absent;
  // found: the matching device's instance ID.
  std::string cameraId;
  // Other products of the wanted vendor met before the walk ended, each once, in list order.
  std::vector<std::string> otherProducts;
  // More than mostOtherProducts of them were met.
  bool moreOtherProducts = false;
  // unlisted: the system's reason, when it gave one.
  std::string listFailure;

  bool operator==(const CameraSearch&) const = default;
};

// Walks the present devices as detectCamera does, and stops where it stops.
CameraSearch searchCamera(DeviceEnumeration& devices, std::string_view wantedPid,
                          std::string_view wantedVid);

// The message of a search that the system made fail, if it did.
void reportSearchFailure(const CameraSearch& search, MessageSink& messages);

// True when a present device matches; false otherwise. A failure to list the devices or to
// identify one of them is reported through `messages` and answers false.
bool detectCamera(DeviceEnumeration& devices, MessageSink& messages, std::string_view wantedPid,
                  std::string_view wantedVid);

}  // namespace kestro
