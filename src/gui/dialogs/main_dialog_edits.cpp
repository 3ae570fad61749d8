#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/intl.h>
#include <wx/utils.h>

#include <ctime>
#include <filesystem>

#include "app/settings_edit.h"
#include "gui/controls/control_ids.h"
#include "gui/dialogs/main_dialog.h"
#include "gui/dialogs/notice_sentences.h"
#include "gui/dialogs/review_dialog.h"

namespace kestro::gui {
namespace {

namespace ids = main_dialog_ids;

}  // namespace

void MainDialog::startEditTracking() {
  // The bar's place: under the header and its status line, over the pages.
  constexpr size_t barIndex = 1;
  notice_.emplace(*this, *GetSizer(), barIndex, [this] { fitWindow(); });
  edits_.emplace(*this, tabControl_, *pages_,
                 [this](PageId which) { return page(which).builtControls(); });
  edits_->startUp(image_);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { onReview(); }, ids::reviewButton);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { edits_->revertAll(); }, ids::revertButton);
  Bind(
      wxEVT_BUTTON,
      [this](wxCommandEvent&) { edits_->pageDefaults(pageForTab(tabControl_.GetSelection())); },
      ids::pageDefaultsButton);
  // The General page's own controls: its events come up to the dialog.
  Bind(
      wxEVT_BUTTON,
      [this](wxCommandEvent&) {
        setClockNow(*pages_, std::time(nullptr));
        edits_->refresh();
      },
      general_page_ids::nowButton);
  Bind(
      wxEVT_CHECKBOX,
      [this](wxCommandEvent& event) { commands_->setClockWhenWriting(event.IsChecked()); },
      general_page_ids::clockWhenWriting);
  Bind(wxEVT_CLOSE_WINDOW, &MainDialog::onClose, this);
}

void MainDialog::afterLoad() {
  edits_->loaded(image_);
  const std::vector<UnshownValue> unshown = edits_->unshown();
  if (unshown.empty()) {
    notice_->hide();
    return;
  }
  notice_->show(unshownNotice(unshown),
                NoticeBar::Action{_("Review changes..."), [this] { onReview(); }});
}

void MainDialog::afterSave(const SaveOutcome& outcome, bool settingsFile) {
  if (!outcome.saved) {
    return;
  }
  if (settingsFile) {
    edits_->loaded(image_);
  }
  if (outcome.keptCopy) {
    const std::filesystem::path folder = outcome.keptCopy->parent_path();
    notice_->show(keptCopyNotice(*outcome.keptCopy),
                  NoticeBar::Action{_("Open folder"), [folder] {
                                      wxLaunchDefaultApplication(wxString(folder.native()));
                                    }});
  } else if (settingsFile) {
    notice_->hide();
  }
}

void MainDialog::onReview() {
  const bool clockWhenWriting =
      controlById<wxCheckBox>(generalPage_->controls(), general_page_ids::clockWhenWriting)
          .GetValue();
  ReviewDialog review(
      *this, [this] { return edits_->differences(); },
      [this](const SettingKey& key) { edits_->revert(key); }, clockWhenWriting);
  review.ShowModal();
}

void MainDialog::onClose(wxCloseEvent& event) {
  if (event.CanVeto() && !edits_->mayDiscard()) {
    event.Veto();
    return;
  }
  event.Skip();
}

}  // namespace kestro::gui
