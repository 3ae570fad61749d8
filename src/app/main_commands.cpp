#include "app/main_commands.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "app/file_access.h"
#include "app/transfer_image.h"
#include "device/camera_detection.h"

namespace kestro {
namespace {

constexpr std::string_view defaultFileName = "DIRUVAVER.bin";

constexpr std::string_view cameraAbsentStatus = "Please Plug KESTRO-HD Device!";
constexpr std::string_view cameraAbsentMessage = "Please open correct USB device!";
constexpr std::string_view cameraPresentStatus = "KESTRO-HD Device Openned! PID: 8611,VID: 0603";
constexpr std::string_view wrongSizeMessage = "Size is Incorrect!";

// A whole settings file, or its body alone.
constexpr std::array<std::uintmax_t, 2> loadableSizes{imageSize, bodySize};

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

void MainCommands::onLoad() {
  if (!cameraPresent()) {
    return;
  }
  std::optional<std::filesystem::path> chosen = fileDialogs_.askOpenPath();
  if (!chosen) {
    return;
  }
  loadPath_ = std::move(*chosen);
  loadChosenFile();
}

void MainCommands::openFile(const std::filesystem::path& path) {
  if (!cameraPresent()) {
    return;
  }
  loadPath_ = path;
  loadChosenFile();
}

void MainCommands::loadChosenFile() {
  // The file is read whole before the image or a page changes, so a failed read leaves both.
  const ReadResult file = readWholeFile(loadPath_, loadableSizes);
  switch (file.status) {
    case ReadStatus::failed:
      messages_.showMessage(file.error);
      return;
    case ReadStatus::sizeRefused:
      messages_.showMessage(wrongSizeMessage);
      return;
    case ReadStatus::read:
      break;
  }
  image_.load(file.bytes);
  TransferImage(image_, pages_, statusLine_, true);
}

void MainCommands::onGenerate() {
  if (!cameraPresent()) {
    return;
  }
  const std::optional<std::filesystem::path> chosen = fileDialogs_.askSavePath(defaultFileName);
  if (!chosen) {
    return;
  }
  // The pages go into the image only once the output file is known to be writable.
  FileReplacement output(*chosen);
  if (output.error()) {
    messages_.showMessage(*output.error());
    return;
  }
  TransferImage(image_, pages_, statusLine_, false);
  if (const std::optional<std::string> failure = output.commit(image_.fileBytes())) {
    messages_.showMessage(*failure);
  }
  // Said even when the folder could not be flushed: the new file is in place all the same.
  if (output.warning()) {
    messages_.showMessage(*output.warning());
  }
}

}  // namespace kestro
