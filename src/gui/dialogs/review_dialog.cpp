#include "gui/dialogs/review_dialog.h"

#include <wx/button.h>
#include <wx/display.h>
#include <wx/intl.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>

#include "gui/dialogs/setting_titles.h"
#include "gui/language/value_words.h"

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
  // Each column as wide as the wider of its title and its widest value. The title is measured
  // here as well: the list's own measure of it leaves it too little room on some systems, which
  // then end it in an ellipsis.
  int width = 0;
  for (int column = 0; column < rows_->GetColumnCount(); ++column) {
    wxListItem title;
    title.SetMask(wxLIST_MASK_TEXT);
    rows_->GetColumn(column, title);
    rows_->SetColumnWidth(column, wxLIST_AUTOSIZE_USEHEADER);
    const int header = std::max(rows_->GetColumnWidth(column),
                                rows_->GetTextExtent(title.GetText()).x + FromDIP(24));
    rows_->SetColumnWidth(column, wxLIST_AUTOSIZE);
    const int widest = std::max(header, rows_->GetColumnWidth(column) + FromDIP(12));
    rows_->SetColumnWidth(column, widest);
    width += widest;
  }
  // Every row whole, where there is room; beyond it the list scrolls.
  wxRect row;
  const int rowHeight =
      rows_->GetItemCount() > 0 && rows_->GetItemRect(0, row) ? row.height : GetCharHeight() + 8;
  const int headerHeight = FromDIP(32);
  const int scrollbar = wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this);
  wxSize wanted(width + scrollbar + FromDIP(4),
                headerHeight + rowHeight * (std::max(rows_->GetItemCount(), 3) + 1));
  rows_->SetMinSize(wanted);
  // The room: no more than the main window, so that the dialog stands centred on it, yet never
  // smaller than the dialog's own minimum, and always within the screen's work area.
  const wxSize smallest = FromDIP(wxSize(360, 240));
  wxSize room = GetParent()->GetSize();
  room.IncTo(smallest);
  room.DecTo(wxDisplay(GetParent()).GetClientArea().GetSize());
  const wxSize whole = GetSizer()->ComputeFittingWindowSize(this);
  wanted.DecBy(wxSize(std::max(whole.x - room.x, 0), std::max(whole.y - room.y, 0)));
  wanted.IncTo(FromDIP(wxSize(160, 96)));
  rows_->SetMinSize(wanted);
  GetSizer()->SetSizeHints(this);
  SetMinSize(smallest);
}

void ReviewDialog::fill() {
  shown_ = differences_();
  rows_->DeleteAllItems();
  if (shown_.empty()) {
    rows_->InsertItem(0, _("No changes: Generate writes the loaded file's settings."));
  }
  for (const SettingDifference& difference : shown_) {
    const long row = rows_->InsertItem(rows_->GetItemCount(), settingTitle(*difference.key));
    rows_->SetItem(row, 1, valueInWords(*difference.key, difference.before));
    rows_->SetItem(row, 2, valueInWords(*difference.key, difference.after));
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
