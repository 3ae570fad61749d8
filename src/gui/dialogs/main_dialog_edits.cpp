#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/intl.h>

#include <ctime>

#include "app/settings_edit.h"
#include "files/file_access.h"
#include "gui/controls/control_ids.h"
#include "gui/dialogs/main_dialog.h"
#include "gui/dialogs/review_dialog.h"
#include "gui/dialogs/setting_titles.h"

namespace kestro::gui {
namespace {

namespace ids = main_dialog_ids;

wxString fromUtf8(const std::string& text) {
  return wxString::FromUTF8(text.data(), text.size());
}

// One sentence for a value of the file the window cannot show.
wxString unshownSentence(const UnshownValue& value) {
  const wxString title = settingTitle(*value.key);
  const wxString held = fromUtf8(value.held);
  const wxString written = fromUtf8(value.written);
  switch (value.key->kind) {
    case KeyKind::list:
      return wxString::Format(_("%s: the file holds %s; the list keeps %s, which Generate will "
                                "write."),
                              title, held, written);
    case KeyKind::slider:
      return wxString::Format(_("%s: the file holds %s, outside the slider's range; Generate "
                                "will write %s."),
                              title, held, written);
    case KeyKind::clock:
      return wxString::Format(_("%s: the file holds %s, which the pickers cannot show; Generate "
                                "will write %s."),
                              title, held, written);
    case KeyKind::optionGroup:
      break;
  }
  return wxString::Format(_("%s: the file holds %s, which no choice shows; Generate will write "
                            "%s."),
                          title, held, written);
}

}  // namespace

void MainDialog::startEditTracking() {
  notice_.emplace(*this, statusText_);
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
  wxString text;
  for (const UnshownValue& value : unshown) {
    text += (text.empty() ? "" : "\n") + unshownSentence(value);
  }
  notice_->show(text);
}

void MainDialog::afterSave(const SaveOutcome& outcome, bool settingsFile) {
  if (!outcome.saved) {
    return;
  }
  if (settingsFile) {
    edits_->loaded(image_);
  }
  if (outcome.keptCopy) {
    notice_->show(wxString::Format(_("Saved. The file it replaced is kept as %s"),
                                   fromUtf8(displayPath(*outcome.keptCopy))));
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
