#pragma once

#include <wx/button.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/textctrl.h>

#include <functional>
#include <optional>

namespace kestro::gui {

// The information bar under the status line: what the window could not show of a loaded file, or
// where the file a save replaced was kept. It is drawn in the theme's selection colour mixed into
// the window's, so it reads as a message in light and dark themes alike, with an information
// icon, its text wrapped to its width and at most three lines high (a longer text scrolls), a
// button for what the message leads to (the review, the kept file's folder) and one that closes
// it. It is made the first time there is something to say and takes its place in the window's
// column of parts; `resized` lets the window make room for it and take the room back. A screen
// reader hears its text as it changes, as it hears the status line.
class NoticeBar {
 public:
  // What the bar's own button does, and what it says.
  struct Action {
    wxString label;
    std::function<void()> run;
  };

  // The bar goes into `column` at `index`; `resized` runs after it shows, hides or rewraps.
  NoticeBar(wxWindow& window, wxSizer& column, size_t index, std::function<void()> resized);

  void show(const wxString& text, std::optional<Action> action = std::nullopt);
  void hide();
  bool isShown() const { return panel_ != nullptr && panel_->IsShown(); }
  // The text shown, as given: without the line breaks that fit it to the bar.
  wxString text() const { return isShown() ? shownText_ : wxString(); }
  wxWindow* panel() const { return panel_; }
  wxButton* actionButton() const { return action_; }
  wxButton* closeButton() const { return close_; }
  // How many lines the text takes at the bar's width.
  int lineCount() const { return lines_; }

 private:
  void build();
  // Breaks the text into lines that fit the text's width, and sizes the text to hold them.
  // True when the number of lines changed.
  bool wrap();

  wxWindow& window_;
  wxSizer& column_;
  const size_t index_;
  std::function<void()> resized_;
  wxPanel* panel_ = nullptr;
  wxTextCtrl* text_ = nullptr;
  wxButton* action_ = nullptr;
  wxButton* close_ = nullptr;
  std::function<void()> run_;
  wxString shownText_;
  int wrapWidth_ = 0;
  int lines_ = 0;
};

}  // namespace kestro::gui
