#pragma once

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/panel.h>
#include <wx/textctrl.h>

namespace kestro::gui {

// The information bar under the header: what the window could not show of a loaded file, or
// where the file a save replaced was kept. It is made the first time there is something to say;
// while it shows, the dialog grows by its height and everything from the status line down moves
// under it. Its close button puts the window back as it was. A screen reader hears its text as it
// changes, as it hears the status line.
class NoticeBar {
 public:
  // `below` is the first control the bar pushes down, the status line.
  NoticeBar(wxDialog& dialog, wxWindow& below);

  void show(const wxString& text);
  void hide();
  bool isShown() const { return panel_ != nullptr && panel_->IsShown(); }
  // The text shown, as given: without the line breaks that fit it to the bar.
  wxString text() const { return isShown() ? shownText_ : wxString(); }
  wxWindow* panel() const { return panel_; }

 private:
  void build();
  // Moves every control of the dialog from the bar's top down by `height` and grows the dialog
  // by as much (or the reverse, for a negative height).
  void makeRoom(int height);

  wxDialog& dialog_;
  const int top_;
  const int left_;
  const int width_;
  wxPanel* panel_ = nullptr;
  wxTextCtrl* text_ = nullptr;
  wxButton* close_ = nullptr;
  int shownHeight_ = 0;
  wxString shownText_;
};

}  // namespace kestro::gui
