#include "gui/dialogs/review_dialog.h"

#include <wx/button.h>
#include <wx/display.h>
#include <wx/intl.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>

#include "gui/dialogs/setting_titles.h"
#include "gui/dialogs/user_value.h"

namespace kestro::gui {

ReviewDialog::ReviewDialog(wxWindow& parent,
                           std::function<std::vector<SettingDifference>()> differences,
                           std::function<void(const SettingKey&)> revert, bool clockWhenWriting)
    : wxDialog(&parent, wxID_ANY, _("Review changes"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      differences_(std::move(differences)),
      revert_(std::move(revert)) {
  SetName("review changes");
  auto* column = new wxBoxSizer(wxVERTICAL);
  const int border = FromDIP(8);
  column->Add(
      new wxStaticText(this, wxID_ANY, _("What Generate would write, against the loaded file:")),
      wxSizerFlags().Border(wxALL, border));
  rows_ = new wxListCtrl(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                         wxLC_REPORT | wxLC_SINGLE_SEL);
  rows_->SetName(_("Changes"));
  rows_->AppendColumn(_("Setting"));
  rows_->AppendColumn(_("Loaded"));
  rows_->AppendColumn(_("Generate writes"));
  rows_->AppendColumn(_("Note"));
  column->Add(rows_, wxSizerFlags(1).Expand().Border(wxLEFT | wxRIGHT, border));
  column->Add(
      new wxStaticText(this, wxID_ANY,
                       clockWhenWriting ? _("Set the clock when writing: on; Generate writes the "
                                            "time of writing.")
                                        : _("Set the clock when writing: off; Generate writes the "
                                            "pickers' date and time.")),
      wxSizerFlags().Border(wxALL, border));
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  revertButton_ = new wxButton(this, wxID_ANY, _("&Revert selected"));
  auto* close = new wxButton(this, wxID_CLOSE, _("Close"));
  buttons->Add(revertButton_, wxSizerFlags().Border(wxRIGHT, border));
  buttons->Add(close);
  column->Add(buttons, wxSizerFlags().Right().Border(wxALL, border));
  SetSizerAndFit(column);
  SetEscapeId(wxID_CLOSE);
  close->SetDefault();

  revertButton_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    revertRow(rows_->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED));
  });
  rows_->Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent&) { revertButton_->Enable(); });
  rows_->Bind(wxEVT_LIST_ITEM_DESELECTED, [this](wxListEvent&) { revertButton_->Disable(); });
  close->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_CLOSE); });
  fill();
  fitRows();
  // Centred on the main window, whatever the window's bar or the screen's edge.
  CentreOnParent();
}

void ReviewDialog::fitRows() {
  // Each column as wide as the wider of its title and its widest value.
  int width = 0;
  for (int column = 0; column < rows_->GetColumnCount(); ++column) {
    rows_->SetColumnWidth(column, wxLIST_AUTOSIZE_USEHEADER);
    const int header = rows_->GetColumnWidth(column);
    rows_->SetColumnWidth(column, wxLIST_AUTOSIZE);
    const int widest = std::max(header, rows_->GetColumnWidth(column) + FromDIP(12));
    rows_->SetColumnWidth(column, widest);
    width += widest;
  }
  // Every row whole, up to three quarters of the screen; beyond it the list scrolls.
  wxRect row;
  const int rowHeight =
      rows_->GetItemCount() > 0 && rows_->GetItemRect(0, row) ? row.height : GetCharHeight() + 8;
  const int headerHeight = FromDIP(32);
  const wxRect screen = wxDisplay(GetParent()).GetClientArea();
  const int scrollbar = wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this);
  wxSize wanted(width + scrollbar + FromDIP(4),
                headerHeight + rowHeight * (std::max(rows_->GetItemCount(), 3) + 1));
  wanted.DecTo(wxSize(screen.width * 3 / 4, screen.height * 3 / 4));
  rows_->SetMinSize(wanted);
  GetSizer()->SetSizeHints(this);
  SetMinSize(wxSize(FromDIP(360), FromDIP(240)));
}

void ReviewDialog::fill() {
  shown_ = differences_();
  rows_->DeleteAllItems();
  if (shown_.empty()) {
    rows_->InsertItem(0, _("No changes: Generate writes the loaded file's settings."));
  }
  for (const SettingDifference& difference : shown_) {
    const long row = rows_->InsertItem(rows_->GetItemCount(), settingTitle(*difference.key));
    rows_->SetItem(row, 1, userValue(*difference.key, difference.before));
    rows_->SetItem(row, 2, userValue(*difference.key, difference.after));
    if (difference.unshown) {
      rows_->SetItem(row, 3, _("no control shows it"));
    }
  }
  revertButton_->Disable();
}

void ReviewDialog::revertRow(long row) {
  if (row < 0 || static_cast<std::size_t>(row) >= shown_.size()) {
    return;
  }
  revert_(*shown_[static_cast<std::size_t>(row)].key);
  fill();
}

}  // namespace kestro::gui
