#include "cli/eject_commands.h"

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <system_error>

#include "camera/camera_state.h"
#include "cli/settings_commands.h"
#include "device/camera_detection.h"
#include "device/card_ejector.h"
#include "device/device_enumeration.h"
#include "files/file_access.h"

namespace kestro::cli {
namespace {

namespace fs = std::filesystem;

nlohmann::ordered_json outcomeJson(const EjectOutcome& outcome) {
  nlohmann::ordered_json unmounted = nlohmann::ordered_json::array();
  for (const fs::path& folder : outcome.unmounted) {
    unmounted.push_back(displayPath(folder));
  }
  return {{"ejected", outcome.status == EjectStatus::ejected},
          {"status", ejectStatusName(outcome.status)},
          {"unmounted", std::move(unmounted)},
          {"powered_off", outcome.poweredOff},
          {"holders", outcome.holders},
          {"message", ejectMessage(outcome)}};
}

// "Unmounted FOLDER" for each folder, then the outcome in words: on `out` when ejected, on `err`
// when not.
void report(const EjectOutcome& outcome, std::ostream& out, std::ostream& err) {
  for (const fs::path& folder : outcome.unmounted) {
    out << "Unmounted " << displayPath(folder) << "\n";
  }
  (outcome.status == EjectStatus::ejected ? out : err) << ejectMessage(outcome) << "\n";
}

bool below(const fs::path& file, const fs::path& folder) {
  return std::mismatch(folder.begin(), folder.end(), file.begin(), file.end()).first ==
         folder.end();
}

}  // namespace

int ejectCommand(const fs::path& mountOrFile, bool json, std::ostream& out, std::ostream& err) {
  const std::unique_ptr<CardEjector> ejector = systemCardEjector();
  EjectOutcome outcome;
  if (mountOrFile.empty()) {
    const std::unique_ptr<DeviceEnumeration> devices = systemDeviceEnumeration();
    const CameraSearch search = searchCamera(*devices, cameraPid, cameraVid);
    if (search.outcome != CameraSearch::Outcome::found) {
      outcome = {EjectStatus::noCard, {}, false, {}, {}, whyNoCamera(search)};
      if (!json) {
        out << "No KESTRO-HD camera is plugged in.\n";
        err << whyNoCamera(search) << "\n";
        return failure;
      }
    } else {
      outcome = ejector->ejectDeviceCard(search.cameraId);
    }
  } else {
    outcome = ejector->ejectCardHolding(mountOrFile);
  }
  if (json) {
    out << outcomeJson(outcome).dump(2, ' ', false, nlohmann::json::error_handler_t::replace)
        << "\n";
  } else {
    report(outcome, out, err);
  }
  return outcome.status == EjectStatus::ejected ? success : failure;
}

bool ejectCardsHolding(const std::vector<fs::path>& files, std::ostream& out, std::ostream& err) {
  // Where each file is, found before any card goes away.
  std::vector<fs::path> places;
  for (const fs::path& file : files) {
    std::error_code error;
    const fs::path place = fs::canonical(file, error);
    places.push_back(error ? file : place);
  }
  const std::unique_ptr<CardEjector> ejector = systemCardEjector();
  std::vector<fs::path> ejected;
  bool allEjected = true;
  for (const fs::path& place : places) {
    if (std::any_of(ejected.begin(), ejected.end(),
                    [&place](const fs::path& folder) { return below(place, folder); })) {
      continue;
    }
    const EjectOutcome outcome = ejector->ejectCardHolding(place);
    report(outcome, out, err);
    allEjected = allEjected && outcome.status == EjectStatus::ejected;
    ejected.insert(ejected.end(), outcome.unmounted.begin(), outcome.unmounted.end());
  }
  return allEjected;
}

}  // namespace kestro::cli
