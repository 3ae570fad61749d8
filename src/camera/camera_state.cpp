#include "camera/camera_state.h"

#include <algorithm>
#include <system_error>

#include "device/camera_ids.h"
#include "device/no_camera_reasons.h"
#include "files/escaped_text.h"
#include "files/file_access.h"
#include "settings/settings_layout.h"

namespace kestro {
namespace {

namespace fs = std::filesystem;

// A card's top folder holds a few dozen names; one look reads no more than this many.
constexpr int mostNamesLookedAt = 1024;

bool isRegularFile(const fs::path& path) {
  std::error_code error;
  return fs::symlink_status(path, error).type() == fs::file_type::regular;
}

bool sameNameIgnoringCase(std::string_view a, std::string_view b) {
  const auto lower = [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [&](char x, char y) { return lower(x) == lower(y); });
}

// "8612", "8612, 8613"; "..." after them when there were more. Numbers and commas only, so that
// a translated sentence around the list stays whole.
std::string productList(const CameraSearch& search) {
  std::string list;
  for (const std::string& product : search.otherProducts) {
    list += (list.empty() ? "" : ", ") + escapedText(product);
  }
  if (search.moreOtherProducts) {
    list += ", ...";
  }
  return list;
}

std::string withValue(std::string_view format, std::string_view value) {
  std::string text(format);
  return text.replace(text.find("%s"), 2, value);
}

static_assert(cameraVid == "0603" && cameraPid == "8611",
              "the reasons in no_camera_reasons.h name the camera's IDs");

}  // namespace

std::optional<std::string> linkedSettingsFile(const fs::path& target) {
  std::error_code error;
  if (!sameNameIgnoringCase(target.filename().string(), settingsFileName) ||
      !fs::is_symlink(fs::symlink_status(target, error))) {
    return std::nullopt;
  }
  return "Cannot write " + displayPath(target) +
         ": it is a link, and the camera's settings file is not written through a link.";
}

const CameraCard* preferredCard(const std::vector<CameraCard>& cards) {
  const auto withFile = std::find_if(cards.begin(), cards.end(),
                                     [](const CameraCard& card) { return card.settingsFile; });
  if (withFile != cards.end()) {
    return &*withFile;
  }
  return cards.empty() ? nullptr : &cards.front();
}

std::optional<fs::path> settingsFileIn(const fs::path& folder) {
  // The name as the folder holds it: a camera's card keeps it in capitals, and on a system that
  // ignores case the exact spelling would open the same file under a name the card does not show.
  std::optional<fs::path> sameIgnoringCase;
  std::error_code error;
  fs::directory_iterator entry(folder, error);
  for (int looked = 0; !error && entry != fs::directory_iterator() && looked < mostNamesLookedAt;
       entry.increment(error), ++looked) {
    const fs::path& path = entry->path();
    const std::string name = path.filename().string();
    if (!sameNameIgnoringCase(name, settingsFileName) || !isRegularFile(path)) {
      continue;
    }
    if (name == settingsFileName) {
      return path;
    }
    if (!sameIgnoringCase) {
      sameIgnoringCase = path;
    }
  }
  if (sameIgnoringCase) {
    return sameIgnoringCase;
  }
  // A folder too large to read through still has the file found by its exact name.
  const fs::path exact = folder / settingsFileName;
  if (isRegularFile(exact)) {
    return exact;
  }
  return std::nullopt;
}

std::vector<CameraCard> cameraCards(CardLocator& cards, std::string_view cameraId) {
  std::vector<CameraCard> found;
  for (fs::path& folder : cards.cardFolders(cameraId)) {
    std::optional<fs::path> file = settingsFileIn(folder);
    found.push_back({std::move(folder), std::move(file)});
  }
  return found;
}

CameraState lookAtCamera(DeviceEnumeration& devices, CardLocator& cards) {
  CameraState state;
  state.search = searchCamera(devices, cameraPid, cameraVid);
  if (state.present()) {
    state.cards = cameraCards(cards, state.search.cameraId);
  }
  return state;
}

std::string whyNoCamera(const CameraSearch& search) {
  switch (search.outcome) {
    case CameraSearch::Outcome::unlisted:
      return search.listFailure.empty()
                 ? std::string(listUnreadableReason)
                 : withValue(listUnreadableBecauseReason, escapedText(search.listFailure));
    case CameraSearch::Outcome::unidentified:
      return std::string(unidentifiedReason);
    case CameraSearch::Outcome::found:
      return {};
    case CameraSearch::Outcome::absent:
      break;
  }
  if (search.otherProducts.empty()) {
    return std::string(absentReason);
  }
  const bool one = search.otherProducts.size() == 1 && !search.moreOtherProducts;
  return withValue(one ? otherProductReason : otherProductsReason, productList(search));
}

}  // namespace kestro
