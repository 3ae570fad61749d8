#include "gui/dialogs/notice_bar.h"

#include <wx/artprov.h>
#include <wx/dcclient.h>
#include <wx/intl.h>
#include <wx/platinfo.h>
#include <wx/settings.h>

#include <algorithm>
#include <utility>

#include "gui/accessibility/accessible_names.h"

namespace kestro::gui {
namespace {

wxColour mixed(const wxColour& ink, const wxColour& paper, double inkShare) {
  const auto mix = [inkShare](unsigned char a, unsigned char b) {
    return static_cast<unsigned char>(a * inkShare + b * (1.0 - inkShare) + 0.5);
  };
  return {mix(ink.Red(), paper.Red()), mix(ink.Green(), paper.Green()),
          mix(ink.Blue(), paper.Blue())};
}

// The text broken into lines no wider than `width` in `window`'s font: at spaces, and a word
// wider than a line (a path) after its last '/' or '\' that fits, else where it must.
wxString wrapped(const wxWindow& window, const wxString& text, int width) {
  wxString result;
  wxString line;
  const auto fits = [&window, width](const wxString& candidate) {
    return window.GetTextExtent(candidate).x <= width;
  };
  const auto endLine = [&result, &line] {
    result += (result.empty() ? "" : "\n") + line;
    line.clear();
  };
  for (const wxString& paragraph : wxSplit(text, '\n', '\0')) {
    for (wxString word : wxSplit(paragraph, ' ', '\0')) {
      const wxString joined = line.empty() ? word : line + " " + word;
      if (fits(joined)) {
        line = joined;
        continue;
      }
      if (!line.empty()) {
        endLine();
      }
      while (!fits(word)) {
        size_t cut = word.length() - 1;
        while (cut > 1 && !fits(word.Left(cut))) {
          --cut;
        }
        const size_t slash = word.Left(cut).find_last_of("/\\");
        if (slash != wxString::npos && slash > 0) {
          cut = slash + 1;
        }
        line = word.Left(cut);
        endLine();
        word = word.Mid(cut);
      }
      line = word;
    }
    endLine();
  }
  return result;
}

}  // namespace

NoticeBar::NoticeBar(wxWindow& window, wxSizer& column, size_t index, std::function<void()> resized)
    : window_(window), column_(column), index_(index), resized_(std::move(resized)) {}

void NoticeBar::build() {
  panel_ = new wxPanel(&window_, wxID_ANY);
  panel_->SetName("notice bar");
  const wxColour accent = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
  const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
  const wxColour background = mixed(accent, face, 0.16);
  panel_->SetBackgroundColour(background);
  panel_->Bind(wxEVT_PAINT, [this, accent](wxPaintEvent&) {
    wxPaintDC dc(panel_);
    dc.SetPen(wxPen(accent, panel_->FromDIP(1)));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(wxPoint(), panel_->GetClientSize());
    // A stripe down the left edge, as information bars have.
    dc.SetBrush(wxBrush(accent));
    dc.DrawRectangle(0, 0, panel_->FromDIP(4), panel_->GetClientSize().y);
  });
  const int gap = panel_->FromDIP(6);
  const int iconSize = panel_->FromDIP(24);
  auto* icon = new wxStaticBitmap(
      panel_, wxID_ANY,
      wxArtProvider::GetBitmapBundle(wxART_INFORMATION, wxART_MESSAGE_BOX, wxSize(24, 24)));
  icon->SetMinSize(wxSize(iconSize, iconSize));
  hideFromReaders(*icon);
  // The bar wraps its text itself, to the width it has, and GTK must not wrap it again. A Windows
  // edit control told not to wrap takes a horizontal scroll bar, which hides the second line, so
  // there the control's own wrapping stays on (it finds every line short enough already), and it
  // starts without the vertical scroll bar, which it would otherwise keep squeezed beside a line.
  const bool onWindows = (wxPlatformInfo::Get().GetOperatingSystemId() & wxOS_WINDOWS) != 0;
  text_ = new wxTextCtrl(panel_, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                         wxTE_MULTILINE | wxTE_READONLY | wxBORDER_NONE |
                             (onWindows ? wxTE_NO_VSCROLL : wxTE_DONTWRAP));
  text_->SetBackgroundColour(background);
  text_->SetForegroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
  setLiveStatus(*text_, _("Notice"));
  action_ = new wxButton(panel_, wxID_ANY, wxString());
  action_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    // A copy: what it runs may show another notice.
    if (const std::function<void()> run = run_) {
      run();
    }
  });
  close_ = new wxButton(panel_, wxID_CLOSE, _("Close"));
  close_->SetToolTip(_("Close this notice"));
  close_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { hide(); });

  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->AddSpacer(panel_->FromDIP(4));
  row->Add(icon, wxSizerFlags().Top().Border(wxALL, gap));
  row->Add(text_, wxSizerFlags(1).CentreVertical().Border(wxTOP | wxBOTTOM, gap));
  row->Add(action_, wxSizerFlags().CentreVertical().Border(wxLEFT | wxTOP | wxBOTTOM, gap));
  row->Add(close_, wxSizerFlags().CentreVertical().Border(wxALL, gap));
  panel_->SetSizer(row);
  column_.Insert(index_, panel_,
                 wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxTOP, window_.FromDIP(12)));
  // A wider or narrower window wraps the text anew.
  text_->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
    event.Skip();
    if (isShown() && text_->GetSize().x != wrapWidth_ && wrap()) {
      panel_->CallAfter([this] { resized_(); });
    }
  });
  panel_->Hide();
}

void NoticeBar::show(const wxString& text, std::optional<Action> action) {
  if (panel_ == nullptr) {
    build();
  }
  shownText_ = text;
  run_ = action ? action->run : std::function<void()>();
  action_->Show(action.has_value());
  if (action) {
    action_->SetLabel(action->label);
  }
  panel_->Show();
  // The text's width comes from the window's: laid out once to learn it, then wrapped to it.
  text_->SetMinSize(wxSize(window_.FromDIP(120), -1));
  window_.Layout();
  wrapWidth_ = -1;
  wrap();
  resized_();
}

bool NoticeBar::wrap() {
  // The text's whole width, less what GTK's text view keeps on either side of its lines and
  // room for the scroll bar a long text brings: a width that the wrapping itself cannot change.
  wrapWidth_ = text_->GetSize().x;
  const int room =
      wrapWidth_ - text_->FromDIP(8) - wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, text_);
  const wxString lines = wrapped(*text_, shownText_, room);
  if (text_->GetValue() != lines) {
    text_->ChangeValue(lines);
  }
  const int count = static_cast<int>(lines.Freq('\n')) + 1;
  const bool changed = count != lines_;
  lines_ = count;
  // At most three lines show; a longer text scrolls in its place.
  constexpr size_t shownLines = 3;
  const wxArrayString all = wxSplit(lines, '\n', '\0');
  // Windows gives a multi-line text its scroll bar for good, squeezed to an arrow beside a line
  // or two; it has one only while there is more to see.
  const long style = text_->GetWindowStyleFlag();
  text_->SetWindowStyleFlag(all.size() > shownLines ? style & ~wxTE_NO_VSCROLL
                                                    : style | wxTE_NO_VSCROLL);
  wxString shown;
  for (size_t line = 0; line < std::min(all.size(), shownLines); ++line) {
    shown += (line == 0 ? "" : "\n") + all[line];
  }
  wxClientDC dc(text_);
  dc.SetFont(text_->GetFont());
  const wxSize extent = dc.GetMultiLineTextExtent(shown);
  text_->SetMinSize(wxSize(text_->FromDIP(120), text_->GetSizeFromTextSize(extent).y));
  return changed;
}

void NoticeBar::hide() {
  if (!isShown()) {
    return;
  }
  panel_->Hide();
  resized_();
}

}  // namespace kestro::gui
