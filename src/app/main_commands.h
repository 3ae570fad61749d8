#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "app/save_file.h"
#include "app/settings_pages.h"
#include "camera/camera_state.h"
#include "device/card_locator.h"
#include "device/device_enumeration.h"
#include "interfaces/file_dialogs.h"
#include "interfaces/message_sink.h"
#include "interfaces/status_line.h"
#include "settings/settings_image.h"

namespace kestro {

// The status line while no camera is plugged in: from start-up until a command finds one, and
// whenever a command finds none.
inline constexpr std::string_view cameraAbsentStatus = "Please Plug KESTRO-HD Device!";

// The main dialog's two commands: Load reads a settings file into the image and shows it on the
// pages; Generate collects the pages into the image and writes the 380-byte file. Both first make
// sure the camera is plugged in, and start their dialogs where the file is: Load on the camera's
// card, Generate in the folder the file was loaded from, else on the card.
class MainCommands {
 public:
  MainCommands(SettingsImage& image, SettingsPages& pages, StatusLine& statusLine,
               MessageSink& messages, FileDialogs& fileDialogs, DeviceEnumeration& devices,
               CardLocator& cards);

  // True when a file was read and shown.
  bool onLoad();
  SaveOutcome onGenerate();

  // Load without its dialog, for a file named on the command line or dropped on the window: the
  // same camera check, the same messages. True when the file was read and shown. Generate then
  // offers to write in `saveFolder` when one is given (a kept copy's is the file it replaced's),
  // else in the file's own.
  bool openFile(const std::filesystem::path& path, const std::filesystem::path& saveFolder = {});

  // With it on, Generate sets the clock to the moment of writing, as if the user had set both
  // pickers to it just then.
  void setClockWhenWriting(bool on) { clockWhenWriting_ = on; }

  // The file chosen in the last Load that got past its dialog.
  const std::filesystem::path& loadPath() const { return loadPath_; }

 private:
  // Runs camera detection and says what it found in the status line, or in a message too when
  // the camera is absent, with why in its second line.
  bool cameraPresent();
  // The camera's card that the dialogs start on, if it has one mounted.
  std::optional<CameraCard> cameraCard();
  // Reads the file at loadPath_ and shows it, or says why not.
  bool loadChosenFile();

  SettingsImage& image_;
  SettingsPages& pages_;
  StatusLine& statusLine_;
  MessageSink& messages_;
  FileDialogs& fileDialogs_;
  DeviceEnumeration& devices_;
  CardLocator& cards_;
  std::filesystem::path loadPath_;
  // The last detection's camera.
  std::string cameraId_;
  // The folder of the last file that was loaded, where Generate offers to write it back.
  std::filesystem::path loadedFolder_;
  bool clockWhenWriting_ = false;
};

}  // namespace kestro
