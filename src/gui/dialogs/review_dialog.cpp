/*
 * Lists the differences a callback supplies and lets the user revert them one at a time. fill()
 * keeps the rows in shown_ and hands them to the table; revertRow() finds the key in shown_ by row
 * number, passes it to the revert callback and fills again. The constructor fills the table before
 * fitRows() measures it.
 */
#include "gui/dialogs/review_dialog.h"

#include <wx/button.h>
#include <wx/display.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>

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
  rows_ = new DifferencesTable(*this, _("Changes"), _("Loaded"), _("Generate writes"));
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
    // With nothing selected GetNextItem gives -1, which revertRow ignores.
    revertRow(rows_->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED));
  });
  rows_->Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent&) { revertButton_->Enable(); });
  rows_->Bind(wxEVT_LIST_ITEM_DESELECTED, [this](wxListEvent&) { revertButton_->Disable(); });
  // EndModal needs the dialog to have been opened with ShowModal.
  close->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_CLOSE); });
  fill();
  fitRows();
  // Centred on the main window, whatever the window's bar or the screen's edge.
  CentreOnParent();
}

void ReviewDialog::fitRows() {
  rows_->fitToRows(rows_->GetItemCount());
  // The room: no more than the main window, so that the dialog stands centred on it, yet never
  // smaller than the dialog's own minimum, and always within the screen's work area.
  const wxSize smallest = FromDIP(wxSize(360, 240));
  wxSize room = GetParent()->GetSize();
  room.IncTo(smallest);
  // The screen limit comes last, so it wins over the minimum where the two conflict.
  room.DecTo(wxDisplay(GetParent()).GetClientArea().GetSize());
  const wxSize whole = GetSizer()->ComputeFittingWindowSize(this);
  wxSize wanted = rows_->GetMinSize();
  // The list alone gives up what the whole dialog has too much. If the dialog needs 900 by 950 and
  // the room is 800 by 700, the list loses 100 in width and 250 in height. The max with 0 keeps a
  // dialog that already fits from growing its list.
  wanted.DecBy(wxSize(std::max(whole.x - room.x, 0), std::max(whole.y - room.y, 0)));
  wanted.IncTo(FromDIP(wxSize(160, 96)));
  rows_->SetMinSize(wanted);
  GetSizer()->SetSizeHints(this);
  // SetSizeHints has just made the fitted size the minimum; this lowers it again, so that the user
  // can make the dialog smaller.
  SetMinSize(smallest);
}

void ReviewDialog::fill() {
  // Table rows are looked up in shown_ by position, so both must be filled from the same result.
  shown_ = differences_();
  rows_->show(shown_, _("No changes: Generate writes the loaded file's settings."));
  // The button stays off until a selection event turns it on again.
  revertButton_->Disable();
}

void ReviewDialog::revertRow(long row) {
  if (row < 0 || static_cast<std::size_t>(row) >= shown_.size()) {
    return;
  }
  // The key is taken from shown_ before fill() replaces it. Afterwards the same row number may
  // stand for another setting.
  revert_(*shown_[static_cast<std::size_t>(row)].key);
  fill();
}

}  // namespace kestro::gui
