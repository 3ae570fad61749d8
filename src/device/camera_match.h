#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kestro {

// The vendor and product texts of a USB instance ID: the up to four characters after the first
// "VID_" and the first "PID_" of the upper-cased ID.
struct UsbIdTexts {
  std::string vendor;
  std::string product;
};

// Nothing for an ID that does not begin with "USB" or lacks either marker.
std::optional<UsbIdTexts> usbIdTexts(std::string_view instanceId);

// Does this device instance ID (for example USB\VID_0603&PID_8611\5&1A2B) name the wanted
// product and vendor? The ID is upper-cased first; the wanted texts are compared as given.
bool matchesCamera(std::string_view instanceId, std::string_view wantedPid,
                   std::string_view wantedVid);

}  // namespace kestro
