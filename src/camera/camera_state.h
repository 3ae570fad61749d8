#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "device/camera_detection.h"
#include "device/card_locator.h"
#include "device/device_enumeration.h"

namespace kestro {

// Why a save must not write `target`, naming it: a file of the settings file's name (in any case)
// that is a link. Writing through it would rewrite whatever file the link leads to, off the card,
// rather than the file the camera reads. Nothing when the target may be written.
std::optional<std::string> linkedSettingsFile(const std::filesystem::path& target);

// One mounted file system of the camera's card.
struct CameraCard {
  std::filesystem::path folder;
  // The settings file at the top of it, when there is one.
  std::optional<std::filesystem::path> settingsFile;

  bool operator==(const CameraCard&) const = default;
};

// What one look at the camera saw: whether it is plugged in (and why not), and where its card is.
struct CameraState {
  CameraSearch search;
  std::vector<CameraCard> cards;

  bool present() const { return search.outcome == CameraSearch::Outcome::found; }

  bool operator==(const CameraState&) const = default;
};

// Looks for the camera and, when it is there, for its card and the settings file on it.
CameraState lookAtCamera(DeviceEnumeration& devices, CardLocator& cards);

// The first of `cards` that holds the settings file, else the first, else nothing.
const CameraCard* preferredCard(const std::vector<CameraCard>& cards);

// The cards of the camera found with `cameraId`.
std::vector<CameraCard> cameraCards(CardLocator& cards, std::string_view cameraId);

// The settings file at the top of `folder`: DIRUVAVER.bin, or the same name in another case, as a
// FAT card may hold it; only a regular file counts, never a link.
std::optional<std::filesystem::path> settingsFileIn(const std::filesystem::path& folder);

// Why a search found no camera, as one line a user can act on: the second line of the message
// with which Load and Generate refuse, and what the terminal tool says.
std::string whyNoCamera(const CameraSearch& search);

}  // namespace kestro
