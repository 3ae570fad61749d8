/*
 * Lists the kept copies of replaced files, compares the selected one with the loaded settings, and
 * hands loading and restoring to the caller's actions. fill reads the folder into `entries_` and
 * writes one list row per entry in the same order, so a row number is also an index into
 * `entries_`. Each change of selection runs showSelected, which reads the copy from disk, sets the
 * buttons and fills the differences table. A successful load closes the dialog, while a successful
 * restore keeps it open and fills the list again.
 */
#include "gui/dialogs/history_dialog.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/display.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <chrono>

#include "app/settings_file.h"
#include "files/escaped_text.h"
#include "files/file_access.h"
#include "gui/controls/message_sink_wx.h"
#include "gui/language/value_words.h"
#include "settings/settings_layout.h"

namespace kestro::gui {
namespace {

wxString fromUtf8(const std::string& text) {
  // The length is passed along, so a null character does not cut the text short. Text that is not
  // valid UTF-8 comes out empty.
  return wxString::FromUTF8(text.data(), text.size());
}

wxString keptWhen(const KeptCopyEntry& entry) {
  return momentInWords(wxDateTime(std::chrono::system_clock::to_time_t(entry.when)));
}

wxString folderOf(const KeptCopyEntry& entry) {
  return entry.origin ? fromUtf8(displayPath(entry.origin->parent_path())) : _("not known");
}

wxString firmwareOf(const KeptCopyEntry& entry) {
  return entry.firmware ? fromUtf8(escapedText(*entry.firmware)) : _("not a settings file");
}

}  // namespace

HistoryDialog::HistoryDialog(wxWindow& parent, std::filesystem::path folder,
                             const SettingsImage& loaded,
                             std::optional<std::filesystem::path> shownFile,
                             FileDialogs& fileDialogs, Actions actions)
    : wxDialog(&parent, wxID_ANY, _("History of replaced files"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      folder_(std::move(folder)),
      loaded_(loaded),
      shownFile_(std::move(shownFile)),
      fileDialogs_(fileDialogs),
      actions_(std::move(actions)) {
  SetName("history");
  auto* column = new wxBoxSizer(wxVERTICAL);
  const int border = FromDIP(8);
  column->Add(new wxStaticText(this, wxID_ANY,
                               _("The files this program replaced, as they were, newest first:")),
              wxSizerFlags().Border(wxALL, border));
  copies_ = new wxListCtrl(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                           wxLC_REPORT | wxLC_SINGLE_SEL);
  copies_->SetName(_("Kept copies"));
  copies_->AppendColumn(_("Kept"));
  copies_->AppendColumn(_("File"));
  copies_->AppendColumn(_("Folder"));
  copies_->AppendColumn(_("Firmware"));
  column->Add(copies_, wxSizerFlags(1).Expand().Border(wxLEFT | wxRIGHT, border));
  onlyShownFile_ = new wxCheckBox(this, wxID_ANY, _("&Only copies of the loaded file"));
  if (shownFile_) {
    onlyShownFile_->SetToolTip(fromUtf8(displayPath(*shownFile_)));
  } else {
    onlyShownFile_->Disable();
  }
  column->Add(onlyShownFile_, wxSizerFlags().Border(wxALL, border));
  column->Add(new wxStaticText(this, wxID_ANY, _("The selected copy against the loaded file:")),
              wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP, border));
  differences_ = new DifferencesTable(*this, _("Differences"), _("This copy"), _("Loaded"));
  column->Add(differences_, wxSizerFlags(1).Expand().Border(wxALL, border));
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  loadButton_ = new wxButton(this, wxID_ANY, _("&Load"));
  loadButton_->SetToolTip(_("Show this copy in the window, as Load does"));
  restoreButton_ = new wxButton(this, wxID_ANY, _("&Restore..."));
  restoreButton_->SetToolTip(_("Write this copy back over the file it replaced"));
  auto* close = new wxButton(this, wxID_CLOSE, _("Close"));
  buttons->Add(loadButton_, wxSizerFlags().Border(wxRIGHT, border));
  buttons->Add(restoreButton_, wxSizerFlags().Border(wxRIGHT, border));
  buttons->Add(close);
  column->Add(buttons, wxSizerFlags().Right().Border(wxALL, border));
  SetSizer(column);
  // Esc now acts as a press of Close, whose handler below ends the dialog.
  SetEscapeId(wxID_CLOSE);
  close->SetDefault();

  copies_->Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent&) { showSelected(); });
  // Deselecting is followed too, as otherwise the buttons and differences would still stand for a
  // copy no longer selected.
  copies_->Bind(wxEVT_LIST_ITEM_DESELECTED, [this](wxListEvent&) { showSelected(); });
  // Activation is a double click or Enter on a row, and it can reach a row that cannot be loaded;
  // loadSelected checks for that.
  copies_->Bind(wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent&) { loadSelected(); });
  onlyShownFile_->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { fill(); });
  loadButton_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { loadSelected(); });
  restoreButton_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { restoreSelected(); });
  close->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_CLOSE); });
  // The rows have to be in before fitToContents, which measures them.
  fill();
  fitToContents();
  CentreOnParent();
}

// Gives null for -1, which selectedRow returns without a selection, and for row 0 of an empty
// list, which holds only a message. The pointer goes into `entries_` and is good only until fill
// replaces them.
const KeptCopyEntry* HistoryDialog::entry(long row) const {
  if (row < 0 || static_cast<std::size_t>(row) >= entries_.size()) {
    return nullptr;
  }
  return &entries_[static_cast<std::size_t>(row)];
}

long HistoryDialog::selectedRow() const {
  return copies_->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
}

void HistoryDialog::fill() {
  // Without a shown file the box is disabled, and the whole folder is listed.
  const bool filtered = shownFile_ && onlyShownFile_->GetValue();
  entries_ = keptCopies(folder_, filtered ? shownFile_ : std::nullopt);
  copies_->DeleteAllItems();
  if (entries_.empty()) {
    copies_->InsertItem(0, filtered ? _("No copies of the loaded file are kept.")
                                    : _("No replaced files are kept."));
  }
  // Rows are appended in the order of `entries_`; sorting the list alone would make entry() return
  // the wrong copy.
  for (const KeptCopyEntry& kept : entries_) {
    const long row = copies_->InsertItem(copies_->GetItemCount(), keptWhen(kept));
    copies_->SetItem(row, 1, fromUtf8(displayPath(kept.name)));
    copies_->SetItem(row, 2, folderOf(kept));
    copies_->SetItem(row, 3, firmwareOf(kept));
  }
  showSelected();
}

void HistoryDialog::showSelected() {
  const KeptCopyEntry* kept = entry(selectedRow());
  // Holds nothing both when no copy is selected and when the copy cannot be read as settings; the
  // branches below tell the two apart by `kept`.
  const std::optional<SettingsImage> copy =
      kept ? openSettingsFile(kept->copy, loaded_).image : std::nullopt;
  // Loading needs readable settings, but restoring needs only a selected copy, so a file that is
  // not a settings file can still be put back.
  loadButton_->Enable(copy.has_value());
  restoreButton_->Enable(kept != nullptr);
  if (kept == nullptr) {
    differences_->say(_("Select a copy to see how it differs from the loaded file."));
  } else if (!copy) {
    differences_->say(_("This copy is not a settings file."));
  } else {
    // The copy goes first because the first value column is headed "This copy" and the second
    // "Loaded".
    differences_->show(settingDifferences(*copy, loaded_),
                       _("No differences: this copy holds the loaded file's settings."));
  }
  // The contents have just changed, so the widths are measured again.
  differences_->fitColumns();
}

void HistoryDialog::fitToContents() {
  const int width = fitColumnsOf(*copies_);
  // A few rows show; more scroll.
  constexpr int shownRows = 5;
  wxRect row;
  const int rowHeight = copies_->GetItemCount() > 0 && copies_->GetItemRect(0, row)
                            ? row.height
                            : GetCharHeight() + 8;
  // With rows 20 pixels high at normal scaling, this asks for 32 + 5 * 20 = 132 pixels of height.
  copies_->SetMinSize(wxSize(width + FromDIP(24), FromDIP(32) + rowHeight * shownRows));
  // The differences of a copy with many get their room too.
  differences_->fitToRows(8);
  const wxRect screen = wxDisplay(GetParent()).GetClientArea();
  // SetSizeHints fits the dialog to its contents and makes that its smallest size too. The smaller
  // minimum has to be set after it, or the user could not shrink the window and DecTo could not
  // bring it down to a small screen.
  GetSizer()->SetSizeHints(this);
  SetMinSize(wxSize(FromDIP(360), FromDIP(300)));
  wxSize size = GetSize();
  size.DecTo(screen.GetSize());
  SetSize(size);
}

void HistoryDialog::loadSelected() {
  const KeptCopyEntry* kept = entry(selectedRow());
  // The button's state stands for whether the copy holds settings, so activating the message row
  // or an unreadable copy does nothing. If the action reports failure, the dialog stays open.
  if (kept != nullptr && loadButton_->IsEnabled() && actions_.load(*kept)) {
    EndModal(wxID_OK);
  }
}

void HistoryDialog::restoreSelected() {
  const KeptCopyEntry* kept = entry(selectedRow());
  if (kept == nullptr) {
    return;
  }
  std::filesystem::path target;
  if (kept->origin) {
    // wxNO_DEFAULT makes Enter answer Cancel, so overwriting takes a deliberate choice.
    wxMessageDialog ask(this, _("Restore this copy?"), wxTheApp->GetAppName(),
                        wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION);
    ask.SetName("restore copy");
    ask.SetExtendedMessage(wxString::Format(
        _("The copy kept on %s is written over %s. The file there now is kept in turn."),
        keptWhen(*kept), fromUtf8(displayPath(*kept->origin))));
    ask.SetYesNoLabels(_("&Restore"), _("Cancel"));
    if (ask.ShowModal() != wxID_YES) {
      return;
    }
    target = *kept->origin;
  } else {
    // Where the copy came from is not known: the user names the file, and the save dialog asks
    // before replacing one.
    const std::optional<std::filesystem::path> chosen =
        fileDialogs_.askSavePath({}, settingsFileName);
    if (!chosen) {
      return;
    }
    target = *chosen;
  }
  // The path is copied out because `kept` points into `entries_`, which fill below replaces.
  const std::filesystem::path restored = kept->copy;
  WxMessageSink messages(*this);
  // After a failed restore the list and the selection stay as they were.
  if (!actions_.restore(*kept, target, messages)) {
    return;
  }
  fill();
  // The copy restored stays selected, and the file it replaced is listed above it.
  for (std::size_t row = 0; row < entries_.size(); ++row) {
    // The copy is found by its path, as its row may have moved: one at row 2 stands at row 3 once
    // a newer copy is listed above it. If it is no longer listed, nothing gets selected.
    if (entries_[row].copy == restored) {
      copies_->SetItemState(static_cast<long>(row), wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                            wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
      copies_->EnsureVisible(static_cast<long>(row));
    }
  }
}

}  // namespace kestro::gui
