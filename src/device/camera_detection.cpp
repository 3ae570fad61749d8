#include "device/camera_detection.h"

#include "device/camera_match.h"

namespace kestro {

bool detectCamera(DeviceEnumeration& devices, MessageSink& messages, std::string_view wantedPid,
                  std::string_view wantedVid) {
  const std::unique_ptr<DeviceList> list = devices.presentDevices();
  if (!list) {
    messages.showMessage("Fail to Get Device List");
    return false;
  }
  while (list->next()) {
    const std::optional<std::string> id = list->instanceId();
    if (!id) {
      // One unidentifiable device ends the search: the devices after it are not looked at.
      messages.showMessage("Fail to Get Device Identification");
      return false;
    }
    if (matchesCamera(*id, wantedPid, wantedVid)) {
      return true;
    }
  }
  return false;
}

}  // namespace kestro
