#pragma once

#include <string_view>

namespace kestro {

// Does this device instance ID (for example USB\VID_0603&PID_8611\5&1A2B) name the wanted
// product and vendor? The ID is upper-cased first; the wanted texts are compared as given.
bool matchesCamera(std::string_view instanceId, std::string_view wantedPid,
                   std::string_view wantedVid);

}  // namespace kestro
