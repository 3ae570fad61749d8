#include "app/profile_commands.h"

#include <ctime>
#include <string>

#include "app/file_access.h"
#include "app/memory_controls.h"
#include "app/profile.h"
#include "app/transfer_image.h"

namespace kestro {

ProfileCommands::ProfileCommands(const SettingsImage& image, SettingsPages& pages,
                                 MessageSink& messages, ProfileDialogs& dialogs)
    : image_(image), pages_(pages), messages_(messages), dialogs_(dialogs) {}

void ProfileCommands::onSaveProfile() {
  const std::optional<std::filesystem::path> chosen = dialogs_.askProfileToSave();
  if (!chosen) {
    return;
  }
  FileReplacement output(*chosen);
  if (output.error()) {
    messages_.showMessage(*output.error());
    return;
  }
  // Collected into a copy: the window's own image changes only on Generate.
  SettingsImage collected = image_;
  MemoryStatusLine unused;
  TransferImage(collected, pages_, unused, false);
  const std::string text = profileText(collected);
  if (const std::optional<std::string> failure =
          output.commit({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()})) {
    messages_.showMessage(*failure);
  }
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
  const std::time_t now = std::time(nullptr);
  for (const Change& change : *profile.changes) {
    applyChange(pages_, change, now);
  }
}

}  // namespace kestro
