#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/display.h>
#include <wx/modalhook.h>
#include <wx/stattext.h>

#include <functional>
#include <string>
#include <vector>

#include "app/setting_keys.h"
#include "gui/controls/control_ids.h"
#include "gui/dialogs/review_dialog.h"
#include "gui_test_support.h"

namespace kestro::test {
namespace {

std::string describe(const wxWindow& control) {
  return wxString(control.GetClassInfo()->GetClassName()).utf8_string() + " " +
         std::to_string(control.GetId()) + " \"" + control.GetLabel().utf8_string() + "\"";
}

// Every shown control under `parent` that is not inside a control of its own kind that scrolls
// (the page area, a list): the ones a user must be able to reach and read without scrolling.
void shownControls(wxWindow& parent, std::vector<wxWindow*>& found, const wxWindow* skip) {
  for (wxWindow* control : parent.GetChildren()) {
    if (!control->IsShown() || control->IsTopLevel()) {
      continue;
    }
    found.push_back(control);
    if (control != skip && dynamic_cast<wxPanel*>(control) != nullptr) {
      shownControls(*control, found, skip);
    }
  }
}

wxRect inWindow(const wxWindow& control, const wxWindow& window) {
  return wxRect(window.ScreenToClient(control.GetScreenPosition()), control.GetSize());
}

// The window inside the screen's work area, every control wholly inside the window's client area
// and at least as large as its text and parts need, no two of the window's own parts overlapping.
void expectFitsAndWhole(wxTopLevelWindow& window, const wxWindow* scrolling,
                        const std::string& state) {
  const int display = wxDisplay::GetFromWindow(&window);
  ASSERT_NE(display, wxNOT_FOUND) << state;
  const wxRect work = wxDisplay(static_cast<unsigned>(display)).GetClientArea();
  EXPECT_TRUE(work.Contains(window.GetScreenRect()))
      << state << ": window " << window.GetScreenRect().GetWidth() << "x"
      << window.GetScreenRect().GetHeight() << " on a work area of " << work.GetWidth() << "x"
      << work.GetHeight();
  std::vector<wxWindow*> controls;
  shownControls(window, controls, scrolling);
  const wxRect client(window.GetClientSize());
  for (wxWindow* control : controls) {
    const wxRect place = inWindow(*control, window);
    EXPECT_TRUE(client.Contains(place)) << state << ": " << describe(*control) << " outside";
    if (dynamic_cast<wxButton*>(control) != nullptr ||
        dynamic_cast<wxStaticText*>(control) != nullptr) {
      const wxSize needed = dynamic_cast<wxStaticText*>(control) != nullptr &&
                                    !control->HasFlag(wxST_ELLIPSIZE_MIDDLE)
                                ? control->GetTextExtent(control->GetLabel())
                                : control->GetBestSize();
      if (!control->HasFlag(wxST_ELLIPSIZE_MIDDLE)) {
        EXPECT_GE(control->GetSize().x, needed.x) << state << ": " << describe(*control);
      }
      EXPECT_GE(control->GetSize().y, needed.y) << state << ": " << describe(*control);
    }
  }
  for (wxWindow* control : window.GetChildren()) {
    for (wxWindow* other : window.GetChildren()) {
      if (control < other && control->IsShown() && other->IsShown()) {
        EXPECT_FALSE(control->GetRect().Intersects(other->GetRect()))
            << state << ": " << describe(*control) << " overlaps " << describe(*other);
      }
    }
  }
}

void expectEveryTabWhole(wxNotebook& tabs, const std::string& state) {
  const int tabRowHeight = tabs.GetSize().y - tabs.GetPage(0)->GetSize().y;
  std::vector<bool> hit(5);
  for (int y = 0; y < tabRowHeight; y += 2) {
    for (int x = 0; x < tabs.GetSize().x; x += 2) {
      const int tab = tabs.HitTest(wxPoint(x, y));
      if (tab >= 0 && tab < 5) {
        hit[static_cast<size_t>(tab)] = true;
      }
    }
  }
  for (size_t tab = 0; tab < 5; ++tab) {
    EXPECT_TRUE(hit[tab]) << state << ": tab " << tab << " is out of sight";
  }
}

class FrameLayout : public testing::TestWithParam<std::string> {};

// The window as it opens, with a count on every tab, with the bar at one line and with forty, with
// the camera indicator at its fullest, and after the bar is closed.
TEST_P(FrameLayout, TheWindowFitsTheScreenInEveryState) {
  const InLanguage language(GetParam());
  ShownMainDialog main;
  gui::MainDialog& window = main.dialog();
  const wxWindow* pages = &window.pageArea();
  expectFitsAndWhole(window, pages, "opened");
  expectEveryTabWhole(main.tabs(), "opened");

  // The counts' longest form on every tab.
  for (size_t tab = 0; tab < 5; ++tab) {
    main.tabs().SetPageText(tab, main.tabs().GetPageText(tab) + " (99)");
  }
  pump();
  expectEveryTabWhole(main.tabs(), "counts");

  CameraState withFile;
  withFile.search.outcome = CameraSearch::Outcome::found;
  withFile.cards = {{"/media/ann/CAM", "/media/ann/CAM/DIRUVAVER.bin"}};
  window.cameraIndicator().show(withFile);
  pump();
  expectFitsAndWhole(window, pages, "indicator with its link");
  const wxRect dot = window.cameraIndicator().area();
  EXPECT_TRUE(dot.Contains(inWindow(window.cameraIndicator().label(), window)));

  bool reviewed = false;
  window.notice().show(
      "Auto Power Off: the file holds 5, which no choice shows; Generate will "
      "write 30s.",
      gui::NoticeBar::Action{"Review changes...", [&reviewed] { reviewed = true; }});
  pump();
  EXPECT_LE(window.notice().lineCount(), 2);
  expectFitsAndWhole(window, pages, "bar of one line");

  wxString forty;
  for (int line = 1; line <= 40; ++line) {
    forty += wxString::Format("Line %d of a long notice.\n", line);
  }
  window.notice().show(forty.Trim());
  pump();
  expectFitsAndWhole(window, pages, "bar of forty lines");
  EXPECT_FALSE(window.notice().actionButton()->IsShown());

  clickOn(*window.notice().closeButton());
  EXPECT_FALSE(window.notice().isShown());
  expectFitsAndWhole(window, pages, "bar closed");
  for (int id : {gui::main_dialog_ids::loadButton, gui::main_dialog_ids::generateButton,
                 gui::main_dialog_ids::pageDefaultsButton}) {
    EXPECT_TRUE(wxRect(window.GetClientSize()).Contains(window.FindWindow(id)->GetRect()));
  }
  EXPECT_FALSE(reviewed);
}

// Resized to its minimum, the window still shows every part but the pages whole, the pages
// scrolling; the minimum is no larger than the screen.
TEST_P(FrameLayout, AtItsSmallestOnlyThePagesScroll) {
  const InLanguage language(GetParam());
  ShownMainDialog main;
  gui::MainDialog& window = main.dialog();
  window.SetSize(window.GetMinSize());
  pump();
  expectFitsAndWhole(window, &window.pageArea(), "smallest");
}

// A review of settings whose values no control shows, the clock among them: centred on the window,
// every column as wide as its widest value, every row in view, no bare codes or ISO times.
TEST_P(FrameLayout, TheReviewShowsEveryRowWholeInTheUsersTerms) {
  const InLanguage language(GetParam());
  ShownMainDialog main;
  std::vector<SettingDifference> all;
  for (const SettingKey& key : settingKeys()) {
    if (all.size() >= 7 && key.kind != KeyKind::clock) {
      continue;
    }
    all.push_back({&key, key.kind == KeyKind::clock ? "2026-12-17T20:05:09" : "#-2147483648",
                   key.kind == KeyKind::clock ? "2026-12-18T08:00:00" : "#7", true});
  }
  gui::ReviewDialog review(
      main.dialog(), [&all] { return all; }, [](const SettingKey&) {}, false);
  review.Show();
  pump(std::chrono::milliseconds(200));
  expectFitsAndWhole(review, nullptr, "review");
  const wxPoint centre = review.GetScreenRect().GetPosition() + review.GetSize() / 2;
  const wxPoint mainCentre =
      main.dialog().GetScreenRect().GetPosition() + main.dialog().GetSize() / 2;
  EXPECT_LE(std::abs(centre.x - mainCentre.x), review.FromDIP(16));
  EXPECT_LE(std::abs(centre.y - mainCentre.y), review.FromDIP(16));
  wxListCtrl& rows = review.rows();
  for (long row = 0; row < rows.GetItemCount(); ++row) {
    wxRect place;
    ASSERT_TRUE(rows.GetItemRect(row, place));
    EXPECT_LE(place.GetBottom(), rows.GetClientSize().y) << "row " << row << " not whole";
    for (int column = 0; column < rows.GetColumnCount(); ++column) {
      const wxString text = rows.GetItemText(row, column);
      EXPECT_FALSE(text.StartsWith("#")) << text;
      EXPECT_FALSE(text.Contains("T20:05")) << text;
      EXPECT_LE(rows.GetTextExtent(text).x, rows.GetColumnWidth(column)) << text;
    }
  }
  review.Hide();
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, FrameLayout, testing::ValuesIn(windowLanguages()),
                         LanguageName());

}  // namespace
}  // namespace kestro::test
