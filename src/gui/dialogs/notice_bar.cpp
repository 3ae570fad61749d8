#include "gui/dialogs/notice_bar.h"

#include <wx/intl.h>
#include <wx/settings.h>
#include <wx/stattext.h>

#include <algorithm>

#include "gui/accessibility/accessible_names.h"

namespace kestro::gui {

NoticeBar::NoticeBar(wxDialog& dialog, wxWindow& below)
    : dialog_(dialog),
      top_(below.GetPosition().y),
      left_(below.GetPosition().x),
      width_(below.GetSize().x) {}

void NoticeBar::build() {
  panel_ =
      new wxPanel(&dialog_, wxID_ANY, wxPoint(left_, top_), wxSize(width_, 10), wxBORDER_SIMPLE);
  panel_->SetName("notice bar");
  // The theme's own tooltip colours: readable in light and dark themes alike.
  panel_->SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_INFOBK));
  text_ = new wxTextCtrl(panel_, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                         wxTE_MULTILINE | wxTE_READONLY | wxTE_NO_VSCROLL | wxBORDER_NONE);
  text_->SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_INFOBK));
  text_->SetForegroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_INFOTEXT));
  setLiveStatus(*text_, _("Notice"));
  close_ =
      new wxButton(panel_, wxID_CLOSE, _("Close"), wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
  close_->SetToolTip(_("Close this notice"));
  close_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { hide(); });
  panel_->Hide();
}

void NoticeBar::show(const wxString& text) {
  if (panel_ == nullptr) {
    build();
  }
  hide();
  const int margin = dialog_.FromDIP(6);
  const wxSize closeSize = close_->GetBestSize();
  const int textWidth = width_ - closeSize.x - 3 * margin;
  shownText_ = text;
  // A label of the same font wraps the text to the bar's width and says how tall it is.
  auto* measure = new wxStaticText(panel_, wxID_ANY, wxString());
  measure->Hide();
  measure->SetLabelText(text);
  measure->Wrap(textWidth - margin);
  const wxString wrapped = measure->GetLabelText();
  wxSize textSize = measure->GetBestSize();
  measure->Destroy();
  textSize.y += margin;
  text_->ChangeValue(wrapped);
  const int height = std::max(textSize.y, closeSize.y) + 2 * margin;
  text_->SetSize(margin, margin, textWidth, textSize.y);
  close_->SetSize(width_ - closeSize.x - margin, margin, closeSize.x, closeSize.y);
  panel_->SetSize(left_, top_, width_, height);
  makeRoom(height + margin);
  shownHeight_ = height + margin;
  panel_->Show();
}

void NoticeBar::hide() {
  if (!isShown()) {
    return;
  }
  panel_->Hide();
  makeRoom(-shownHeight_);
  shownHeight_ = 0;
}

void NoticeBar::makeRoom(int height) {
  for (wxWindow* control : dialog_.GetChildren()) {
    if (control != panel_ && control->GetPosition().y >= top_) {
      control->Move(control->GetPosition() + wxPoint(0, height));
    }
  }
  dialog_.SetClientSize(dialog_.GetClientSize() + wxSize(0, height));
}

}  // namespace kestro::gui
