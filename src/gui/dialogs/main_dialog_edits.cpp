/*
 * Connects the window to edit tracking: marks, undo and redo, review, revert, the clock, the
 * notice bar and the question before closing. Set-up first creates the notice bar and the tracker,
 * then binds the handlers, all of which assume both exist. Handlers pass their work to the
 * tracker, whose callback brings the undo and redo buttons up to date. After a load or a save, the
 * notice bar is refilled from the result.
 */
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/intl.h>
#include <wx/platinfo.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include <ctime>
#include <filesystem>

#include "app/settings_edit.h"
#include "gui/accessibility/accessible_names.h"
#include "gui/controls/control_ids.h"
#include "gui/dialogs/main_dialog.h"
#include "gui/dialogs/notice_sentences.h"
#include "gui/dialogs/review_dialog.h"
#include "gui/dialogs/step_words.h"

namespace kestro::gui {
namespace {

namespace ids = main_dialog_ids;

}  // namespace

void MainDialog::startEditTracking() {
  // The bar's place: under the header and its status line, over the pages.
  constexpr size_t barIndex = 1;
  notice_.emplace(*this, *GetSizer(), barIndex, [this] { fitWindow(); });
  // The page lookup gives null for a page whose controls are not built yet. The second callback
  // reads edits_, which holds a value only once emplace returns, so it must not run during
  // construction.
  edits_.emplace(
      *this, tabControl_, *pages_, [this](PageId which) { return page(which).builtControls(); },
      [this] { followHistory(); });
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
        // setClockNow changes the pages directly, so the tracker has to be told to look at them
        // again.
        edits_->refresh();
      },
      general_page_ids::nowButton);
  Bind(
      wxEVT_CHECKBOX,
      [this](wxCommandEvent& event) { commands_->setClockWhenWriting(event.IsChecked()); },
      general_page_ids::clockWhenWriting);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { onUndo(); }, ids::undoButton);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { onRedo(); }, ids::redoButton);
  // The keys work from whatever control has the keyboard: the window's undo, not a field's.
  Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
    const int key = event.GetKeyCode();
    const int modifiers = event.GetModifiers();
    // Tested at run time: elsewhere than on Windows, Ctrl+Y is passed on to the focused control.
    const bool onWindows = (wxPlatformInfo::Get().GetOperatingSystemId() & wxOS_WINDOWS) != 0;
    if (key == 'Z' && modifiers == wxMOD_CONTROL) {
      onUndo();
    } else if ((key == 'Z' && modifiers == (wxMOD_CONTROL | wxMOD_SHIFT)) ||
               (onWindows && key == 'Y' && modifiers == wxMOD_CONTROL)) {
      onRedo();
    } else {
      // The handler bound last runs first, so without Skip the Ctrl+Page Up/Down handler from
      // bindEvents would get no keys.
      event.Skip();
    }
  });
  Bind(wxEVT_CLOSE_WINDOW, &MainDialog::onClose, this);
}

void MainDialog::onUndo() {
  const std::vector<SettingDifference> step = edits_->undo();
  // An empty step means nothing was undone, so nothing is announced.
  if (!step.empty()) {
    announceAs(controlById<wxStaticText>(*this, ids::stepSpeech), undoneWords(step));
  }
}

void MainDialog::onRedo() {
  const std::vector<SettingDifference> step = edits_->redo();
  if (!step.empty()) {
    announceAs(controlById<wxStaticText>(*this, ids::stepSpeech), redoneWords(step));
  }
}

void MainDialog::followHistory() {
  auto& undo = controlById<wxButton>(*this, ids::undoButton);
  auto& redo = controlById<wxButton>(*this, ids::redoButton);
  // Read before the buttons change, since disabling the focused one can move the keyboard.
  wxWindow* focus = FindFocus();
  undo.Enable(edits_->canUndo());
  redo.Enable(edits_->canRedo());
  // A button that goes grey under the keyboard hands it to its neighbour, or to "Revert".
  if ((focus == &undo || focus == &redo) && !focus->IsEnabled()) {
    // Undoing the only step greys "Undo" and enables "Redo", which then takes the keyboard.
    wxWindow& other = focus == &undo ? static_cast<wxWindow&>(redo) : undo;
    if (other.IsEnabled()) {
      other.SetFocus();
    } else {
      controlById<wxButton>(*this, ids::revertButton).SetFocus();
    }
  }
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
  // onGenerate passes true; a saved profile passes false and leaves the tracker's loaded image as
  // it was.
  if (settingsFile) {
    edits_->loaded(image_);
  }
  if (outcome.keptCopy) {
    // Copied into the button's action, which may run after `outcome` is gone.
    const std::filesystem::path folder = outcome.keptCopy->parent_path();
    notice_->show(keptCopyNotice(*outcome.keptCopy),
                  NoticeBar::Action{_("Open folder"), [folder] {
                                      wxLaunchDefaultApplication(wxString(folder.native()));
                                    }});
  } else {
    notice_->show(verifiedNotice());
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
  // A close that cannot be vetoed goes ahead without the question.
  if (event.CanVeto() && !edits_->mayDiscard()) {
    event.Veto();
    return;
  }
  // Lets the dialog's default close handling run; without it the window would stay open.
  event.Skip();
}

}  // namespace kestro::gui
