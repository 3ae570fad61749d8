#include <wx/intl.h>

#include "files/replaced_copies.h"
#include "gui/dialogs/history_dialog.h"
#include "gui/dialogs/main_dialog.h"

namespace kestro::gui {

void MainDialog::onHistory() {
  const std::optional<std::filesystem::path> folder = replacedCopiesFolder();
  if (!folder) {
    messages_.showMessage(_("The system names no folder for kept copies.").utf8_string());
    return;
  }
  HistoryDialog::Actions actions{
      [this](const KeptCopyEntry& kept) { return loadKeptCopy(kept); },
      [this](const KeptCopyEntry& kept, const std::filesystem::path& target,
             MessageSink& messages) {
        const RestoreOutcome restored = restoreKeptCopy(kept, target, messages);
        // Said in the bar as a save says it; the window's own file is not reloaded, as after
        // Save profile.
        afterSave({restored.restored, restored.keptCopy, restored.target}, false);
        if (restored.restored) {
          cameraIndicator_->written(restored.target);
        }
        return restored.restored;
      }};
  // Against what the review measures edits by: before any Load, the start-up state, rather than
  // the empty image that no file holds.
  HistoryDialog history(*this, *folder, edits_->loadedFile(),
                        shownFile_ ? shownFile_ : cameraIndicator_->cardSettingsFile(),
                        fileDialogs_, std::move(actions));
  history.ShowModal();
}

bool MainDialog::loadKeptCopy(const KeptCopyEntry& kept) {
  // Generate then offers to write where the copy came from, not among the copies.
  const std::filesystem::path writeFolder =
      kept.origin ? kept.origin->parent_path() : std::filesystem::path();
  if (!edits_->mayDiscard() || !commands_->openFile(kept.copy, writeFolder)) {
    return false;
  }
  shownFile_ = kept.origin;
  afterLoad();
  return true;
}

}  // namespace kestro::gui
