/*
 * Carries settings between the pages' controls and a profile on disk, leaving the window's own
 * image as it is. Saving asks for a path and then lets saveFile call back for the text; applying
 * parses the whole profile before the first control is touched, so a bad entry cannot leave it
 * half applied.
 */
#include "app/profile_commands.h"

#include <ctime>
#include <string>

#include "app/profile.h"
#include "app/save_file.h"
#include "app/settings_edit.h"
#include "app/transfer_image.h"

namespace kestro {

ProfileCommands::ProfileCommands(const SettingsImage& image, SettingsPages& pages,
                                 MessageSink& messages, ProfileDialogs& dialogs)
    : image_(image), pages_(pages), messages_(messages), dialogs_(dialogs) {}

SaveOutcome ProfileCommands::onSaveProfile() {
  const std::optional<std::filesystem::path> chosen = dialogs_.askProfileToSave();
  if (!chosen) {
    return {};
  }
  return saveFile(*chosen, messages_, [this] {
    // Collected into a copy: the window's own image changes only on Generate.
    SettingsImage collected = image_;
    collectImage(collected, pages_);
    const std::string text = profileText(collected);
    return std::vector<std::uint8_t>(text.begin(), text.end());
  });
}

void ProfileCommands::onApplyProfile() {
  const std::optional<std::filesystem::path> chosen = dialogs_.askProfileToApply();
  if (!chosen) {
    return;
  }
  const ParsedProfile profile = readProfile(*chosen);
  if (!profile.changes) {
    messages_.showMessage(profile.error);
    return;
  }
  // Read once, before the loop, so that the changes of one profile share the same moment.
  const std::time_t now = std::time(nullptr);
  for (const Change& change : *profile.changes) {
    applyChange(pages_, change, now);
  }
}

}  // namespace kestro
