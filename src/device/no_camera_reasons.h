#pragma once

#include <string_view>

namespace kestro {

// The reasons `whyNoCamera` (src/camera) gives, each a whole line. A format's %s is the system's
// own error text or the product numbers seen; the window translates each reason whole and keeps
// only that value as it is. The IDs they name are the camera's own (camera_ids.h, checked where
// they are used).
inline constexpr std::string_view listUnreadableReason = "The USB device list could not be read.";
inline constexpr std::string_view listUnreadableBecauseReason =
    "The USB device list could not be read: %s.";
inline constexpr std::string_view unidentifiedReason =
    "A connected device could not be identified, so the devices after it were not looked at.";
inline constexpr std::string_view absentReason =
    "No USB device with vendor 0603 and product 8611 is connected.";
inline constexpr std::string_view otherProductReason =
    "No USB device with vendor 0603 and product 8611 is connected. A device of vendor 0603 with "
    "product %s is connected: it is not this camera model.";
inline constexpr std::string_view otherProductsReason =
    "No USB device with vendor 0603 and product 8611 is connected. Devices of vendor 0603 with "
    "products %s are connected: they are not this camera model.";

}  // namespace kestro
