/*
 * Ejects cards and reports the result as text or JSON. ejectCommand handles one card, chosen by a
 * path or by finding the connected camera, and turns the EjectOutcome into output and an exit
 * status. ejectCardsHolding takes a list of files and skips a file when an earlier outcome already
 * named its card's folder. Both leave the work to the system's CardEjector.
 */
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

// Compares whole path components, not characters: /media/card2/a is not below /media/card, while a
// folder is below itself. A folder ending in a slash has an empty last component and would match
// no file inside it.
bool below(const fs::path& file, const fs::path& folder) {
  return std::mismatch(folder.begin(), folder.end(), file.begin(), file.end()).first ==
         folder.end();
}

}  // namespace

nlohmann::ordered_json ejectJson(const EjectOutcome& outcome) {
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

void reportEject(const EjectOutcome& outcome, std::ostream& out, std::ostream& err) {
  for (const fs::path& folder : outcome.unmounted) {
    out << "Unmounted " << displayPath(folder) << "\n";
  }
  (outcome.status == EjectStatus::ejected ? out : err) << ejectMessage(outcome) << "\n";
}

int ejectCommand(const fs::path& mountOrFile, bool json, std::ostream& out, std::ostream& err) {
  const std::unique_ptr<CardEjector> ejector = systemCardEjector();
  EjectOutcome outcome;
  if (mountOrFile.empty()) {
    const std::unique_ptr<DeviceEnumeration> devices = systemDeviceEnumeration();
    const CameraSearch search = searchCamera(*devices, cameraPid, cameraVid);
    if (search.outcome != CameraSearch::Outcome::found) {
      // Without a camera the JSON form still gets a full outcome with status noCard; only the text
      // form returns early, with its own two lines.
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
    // Bytes that are not valid UTF-8 are replaced here; the default handler would throw.
    out << ejectJson(outcome).dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
  } else {
    reportEject(outcome, out, err);
  }
  return outcome.status == EjectStatus::ejected ? success : failure;
}

std::vector<CardEject> ejectCardsHolding(const std::vector<fs::path>& files) {
  // Where each file is, found before any card goes away.
  std::vector<fs::path> places;
  for (const fs::path& file : files) {
    std::error_code error;
    // Links are resolved so that the path can be compared with card folders. A path that cannot be
    // resolved stays as given, which keeps `places` in step with `files`.
    const fs::path place = fs::canonical(file, error);
    places.push_back(error ? file : place);
  }
  const std::unique_ptr<CardEjector> ejector = systemCardEjector();
  std::vector<CardEject> ejects;
  // The folders of the cards asked for so far, ejected or refused: each card is asked once.
  std::vector<fs::path> asked;
  for (std::size_t i = 0; i < places.size(); ++i) {
    if (std::any_of(asked.begin(), asked.end(),
                    [&](const fs::path& folder) { return below(places[i], folder); })) {
      continue;
    }
    ejects.push_back({files[i], ejector->ejectCardHolding(places[i])});
    const EjectOutcome& outcome = ejects.back().outcome;
    // Both lists count: a refused card may have unmounted nothing, and its cardFolders still keep
    // the next file from asking again.
    asked.insert(asked.end(), outcome.unmounted.begin(), outcome.unmounted.end());
    asked.insert(asked.end(), outcome.cardFolders.begin(), outcome.cardFolders.end());
  }
  return ejects;
}

}  // namespace kestro::cli
