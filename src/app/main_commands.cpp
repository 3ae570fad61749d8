/*
 * Carries out the Load and Generate commands, each of which stops at once when the camera is
 * absent. Loading replaces the shared image and then shows it on the pages; generating goes the
 * other way, from the pages into the image and on to the file. A successful load leaves behind the
 * folder where the next save dialog starts. The card lookup uses the camera id stored by the last
 * successful check, so cameraPresent() must run before cameraCard().
 */
#include "app/main_commands.h"

#include <cstdint>
#include <ctime>
#include <string_view>
#include <system_error>
#include <vector>

#include "app/save_file.h"
#include "app/settings_edit.h"
#include "app/settings_file.h"
#include "app/transfer_image.h"
#include "device/camera_ids.h"
#include "settings/settings_layout.h"

namespace kestro {
namespace {

constexpr std::string_view cameraAbsentMessage = "Please open correct USB device!";

}  // namespace

MainCommands::MainCommands(SettingsImage& image, SettingsPages& pages, StatusLine& statusLine,
                           MessageSink& messages, FileDialogs& fileDialogs,
                           DeviceEnumeration& devices, CardLocator& cards)
    : image_(image),
      pages_(pages),
      statusLine_(statusLine),
      messages_(messages),
      fileDialogs_(fileDialogs),
      devices_(devices),
      cards_(cards) {}

bool MainCommands::cameraPresent() {
  const CameraSearch search = searchCamera(devices_, cameraPid, cameraVid);
  reportSearchFailure(search, messages_);
  // An absent camera leaves cameraId_ at its earlier value; the commands return before they would
  // use it.
  if (search.outcome != CameraSearch::Outcome::found) {
    statusLine_.setText(cameraAbsentStatus);
    messages_.showMessage(std::string(cameraAbsentMessage) + "\n" + whyNoCamera(search));
    return false;
  }
  statusLine_.setText(cameraPresentStatus);
  cameraId_ = search.cameraId;
  return true;
}

std::optional<CameraCard> MainCommands::cameraCard() {
  const std::vector<CameraCard> cards = cameraCards(cards_, cameraId_);
  const CameraCard* card = preferredCard(cards);
  // The card is copied out because the list it was picked from ends with this function.
  return card ? std::optional<CameraCard>(*card) : std::nullopt;
}

bool MainCommands::onLoad() {
  if (!cameraPresent()) {
    return false;
  }
  const std::optional<CameraCard> card = cameraCard();
  std::optional<std::filesystem::path> chosen =
      card ? fileDialogs_.askOpenPath(card->folder, card->settingsFile
                                                        ? card->settingsFile->filename()
                                                        : std::filesystem::path())
           : fileDialogs_.askOpenPath({}, {});
  if (!chosen) {
    return false;
  }
  // Set before the read, so loadPath_ names the chosen file even if loading it fails, while
  // loadedFolder_ changes only on success.
  loadPath_ = std::move(*chosen);
  return loadChosenFile();
}

bool MainCommands::openFile(const std::filesystem::path& path,
                            const std::filesystem::path& saveFolder) {
  if (!cameraPresent()) {
    return false;
  }
  loadPath_ = path;
  if (!loadChosenFile()) {
    return false;
  }
  // This must follow the load, which sets loadedFolder_ to the file's own folder and would
  // overwrite an earlier value.
  if (!saveFolder.empty()) {
    loadedFolder_ = saveFolder;
  }
  return true;
}

bool MainCommands::loadChosenFile() {
  // The file is read whole before the image or a page changes, so a failed read leaves both.
  const OpenedSettings opened = openSettingsFile(loadPath_, image_);
  if (!opened.image) {
    messages_.showMessage(opened.wrongSize ? wrongSizeMessage : opened.error);
    return false;
  }
  image_ = *opened.image;
  std::error_code ignored;
  // Made absolute first because a bare "x.bin" has an empty parent path, and onGenerate takes an
  // empty folder to mean that no file was loaded.
  loadedFolder_ = std::filesystem::absolute(loadPath_, ignored).parent_path();
  showImage(image_, pages_, statusLine_);
  return true;
}

SaveOutcome MainCommands::onGenerate() {
  if (!cameraPresent()) {
    return {};
  }
  std::filesystem::path folder = loadedFolder_;
  if (folder.empty()) {
    if (const std::optional<CameraCard> card = cameraCard()) {
      folder = card->folder;
    }
  }
  const std::optional<std::filesystem::path> chosen =
      fileDialogs_.askSavePath(folder, settingsFileName);
  if (!chosen) {
    return {};
  }
  if (const std::optional<std::string> refused = linkedSettingsFile(*chosen)) {
    messages_.showMessage(*refused);
    return {};
  }
  // The pages go into the image only once the output file is known to be writable.
  return saveFile(*chosen, messages_, [this] {
    // The clock goes onto the pages before they are collected, or the image would get the old
    // picker times. Doing it inside this callback, not before saveFile, keeps the time close to
    // the write.
    if (clockWhenWriting_) {
      setClockNow(pages_, std::time(nullptr));
    }
    collectImage(image_, pages_);
    const auto bytes = image_.fileBytes();
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
  });
}

}  // namespace kestro
