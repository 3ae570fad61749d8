#pragma once

#include <filesystem>
#include <optional>

#include "app/save_file.h"
#include "app/settings_pages.h"
#include "interfaces/message_sink.h"
#include "settings/settings_image.h"

namespace kestro {

// The open and save dialogs for settings profiles (JSON files).
class ProfileDialogs {
 public:
  virtual ~ProfileDialogs() = default;

  // The profile to apply, or nothing when the user cancelled.
  virtual std::optional<std::filesystem::path> askProfileToApply() = 0;

  // Where to save a profile; a name typed without an extension gets ".json", and replacing an
  // existing file has been confirmed. Nothing when the user cancelled.
  virtual std::optional<std::filesystem::path> askProfileToSave() = 0;
};

// "Save profile..." and "Apply profile..." of the main window. Neither needs the camera: they
// touch no settings file, only the pages and a profile.
class ProfileCommands {
 public:
  ProfileCommands(const SettingsImage& image, SettingsPages& pages, MessageSink& messages,
                  ProfileDialogs& dialogs);

  // Saves what the pages show, as Generate would write it, as a profile.
  SaveOutcome onSaveProfile();

  // Sets the pages' controls as the profile says, as the user's clicks would; nothing reaches a
  // file until Generate. A profile that cannot be used changes nothing.
  void onApplyProfile();

 private:
  const SettingsImage& image_;
  SettingsPages& pages_;
  MessageSink& messages_;
  ProfileDialogs& dialogs_;
};

}  // namespace kestro
