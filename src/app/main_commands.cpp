#include "app/main_commands.h"

#include <cstdint>
#include <ctime>
#include <string_view>
#include <vector>

#include "app/save_file.h"
#include "app/settings_edit.h"
#include "app/settings_file.h"
#include "app/transfer_image.h"
#include "device/camera_detection.h"

namespace kestro {
namespace {

constexpr std::string_view defaultFileName = "DIRUVAVER.bin";

constexpr std::string_view cameraAbsentMessage = "Please open correct USB device!";
constexpr std::string_view cameraPresentStatus = "KESTRO-HD Device Openned! PID: 8611,VID: 0603";

}  // namespace

MainCommands::MainCommands(SettingsImage& image, SettingsPages& pages, StatusLine& statusLine,
                           MessageSink& messages, FileDialogs& fileDialogs,
                           DeviceEnumeration& devices)
    : image_(image),
      pages_(pages),
      statusLine_(statusLine),
      messages_(messages),
      fileDialogs_(fileDialogs),
      devices_(devices) {}

bool MainCommands::cameraPresent() {
  if (!detectCamera(devices_, messages_, cameraPid, cameraVid)) {
    statusLine_.setText(cameraAbsentStatus);
    messages_.showMessage(cameraAbsentMessage);
    return false;
  }
  statusLine_.setText(cameraPresentStatus);
  return true;
}

bool MainCommands::onLoad() {
  if (!cameraPresent()) {
    return false;
  }
  std::optional<std::filesystem::path> chosen = fileDialogs_.askOpenPath();
  if (!chosen) {
    return false;
  }
  loadPath_ = std::move(*chosen);
  return loadChosenFile();
}

bool MainCommands::openFile(const std::filesystem::path& path) {
  if (!cameraPresent()) {
    return false;
  }
  loadPath_ = path;
  return loadChosenFile();
}

bool MainCommands::loadChosenFile() {
  // The file is read whole before the image or a page changes, so a failed read leaves both.
  const OpenedSettings opened = openSettingsFile(loadPath_, image_);
  if (!opened.image) {
    messages_.showMessage(opened.wrongSize ? wrongSizeMessage : opened.error);
    return false;
  }
  image_ = *opened.image;
  showImage(image_, pages_, statusLine_);
  return true;
}

SaveOutcome MainCommands::onGenerate() {
  if (!cameraPresent()) {
    return {};
  }
  const std::optional<std::filesystem::path> chosen = fileDialogs_.askSavePath(defaultFileName);
  if (!chosen) {
    return {};
  }
  // The pages go into the image only once the output file is known to be writable.
  return saveFile(*chosen, messages_, [this] {
    if (clockWhenWriting_) {
      setClockNow(pages_, std::time(nullptr));
    }
    collectImage(image_, pages_);
    const auto bytes = image_.fileBytes();
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
  });
}

}  // namespace kestro
