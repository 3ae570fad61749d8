#include "device/camera_match.h"

namespace kestro {
namespace {

constexpr std::string_view usbPrefix = "USB";
constexpr std::string_view pidMarker = "PID_";
constexpr std::string_view vidMarker = "VID_";
constexpr std::size_t idTextLength = 4;

// Only a to z change: the markers and IDs are plain ASCII, and nothing else may be altered.
std::string upperCased(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') {
      c = static_cast<char>(c - 'a' + 'A');
    }
  }
  return upper;
}

// The up to four characters after the first occurrence of `marker`, or nothing without one.
std::optional<std::string_view> textAfter(std::string_view id, std::string_view marker) {
  const std::size_t at = id.find(marker);
  if (at == std::string_view::npos) {
    return std::nullopt;
  }
  return id.substr(at + marker.size(), idTextLength);
}

}  // namespace

std::optional<UsbIdTexts> usbIdTexts(std::string_view instanceId) {
  const std::string id = upperCased(instanceId);
  if (!id.starts_with(usbPrefix)) {
    return std::nullopt;
  }
  const std::optional<std::string_view> pid = textAfter(id, pidMarker);
  const std::optional<std::string_view> vid = textAfter(id, vidMarker);
  if (!pid || !vid) {
    return std::nullopt;
  }
  return UsbIdTexts{std::string(*vid), std::string(*pid)};
}

bool matchesCamera(std::string_view instanceId, std::string_view wantedPid,
                   std::string_view wantedVid) {
  const std::optional<UsbIdTexts> ids = usbIdTexts(instanceId);
  return ids && ids->product == wantedPid && ids->vendor == wantedVid;
}

}  // namespace kestro
