/*
 * Walks the present devices in list order until one carries the wanted USB vendor and product
 * texts. searchCamera does the walk and fills a CameraSearch, whose default outcome, absent,
 * stands when the list runs out without a match. detectCamera runs that search, hands it to
 * reportSearchFailure and keeps only whether the camera was found.
 */
#include "device/camera_detection.h"

#include <algorithm>

#include "device/camera_match.h"

namespace kestro {
namespace {

// Keeps a product of the wanted vendor that is not the wanted one, for the explanation.
void noteOtherProduct(CameraSearch& search, const std::string& id, std::string_view wantedVid) {
  const std::optional<UsbIdTexts> ids = usbIdTexts(id);
  if (!ids || ids->vendor != wantedVid) {
    return;
  }
  std::vector<std::string>& seen = search.otherProducts;
  if (std::find(seen.begin(), seen.end(), ids->product) != seen.end()) {
    return;
  }
  // The duplicate check comes first, so a repeat of a kept product leaves the flag alone; with
  // three kept, only a fourth distinct one sets it.
  if (seen.size() == CameraSearch::mostOtherProducts) {
    search.moreOtherProducts = true;
    return;
  }
  seen.push_back(ids->product);
}

}  // namespace

CameraSearch searchCamera(DeviceEnumeration& devices, std::string_view wantedPid,
                          std::string_view wantedVid) {
  CameraSearch search;
  const std::unique_ptr<DeviceList> list = devices.presentDevices();
  if (!list) {
    search.outcome = CameraSearch::Outcome::unlisted;
    search.listFailure = devices.listFailure();
    return search;
  }
  while (list->next()) {
    std::optional<std::string> id = list->instanceId();
    if (!id) {
      // One unidentifiable device ends the search: the devices after it are not looked at.
      search.outcome = CameraSearch::Outcome::unidentified;
      return search;
    }
    if (matchesCamera(*id, wantedPid, wantedVid)) {
      search.outcome = CameraSearch::Outcome::found;
      search.cameraId = std::move(*id);
      // Products noted before the match are dropped, so they accompany only a search that did not
      // find the camera.
      search.otherProducts.clear();
      search.moreOtherProducts = false;
      return search;
    }
    noteOtherProduct(search, *id, wantedVid);
  }
  return search;
}

void reportSearchFailure(const CameraSearch& search, MessageSink& messages) {
  // The outcomes found and absent show nothing: a camera that is not plugged in is no system
  // failure.
  if (search.outcome == CameraSearch::Outcome::unlisted) {
    messages.showMessage("Fail to Get Device List");
  } else if (search.outcome == CameraSearch::Outcome::unidentified) {
    messages.showMessage("Fail to Get Device Identification");
  }
}

bool detectCamera(DeviceEnumeration& devices, MessageSink& messages, std::string_view wantedPid,
                  std::string_view wantedVid) {
  const CameraSearch search = searchCamera(devices, wantedPid, wantedVid);
  reportSearchFailure(search, messages);
  return search.outcome == CameraSearch::Outcome::found;
}

}  // namespace kestro
