#include <gtest/gtest.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <set>
#include <string>
#include <vector>

#include "gui/dialogs/camera_indicator.h"
#include "gui_test_support.h"

namespace kestro::test {
namespace {

std::string describe(wxWindow& control) {
  return wxString(control.GetClassInfo()->GetClassName()).utf8_string() + " " +
         std::to_string(control.GetId()) + " \"" + control.GetLabel().utf8_string() + "\"";
}

std::vector<wxWindow*> shownControls(wxWindow& parent) {
  std::vector<wxWindow*> shown;
  for (wxWindow* control : parent.GetChildren()) {
    if (control->IsShown()) {
      shown.push_back(control);
    }
  }
  return shown;
}

// The room a control needs to show all of itself; for a label, that of its text in its font.
wxSize neededSize(wxWindow& control) {
  if (dynamic_cast<wxStaticText*>(&control) != nullptr) {
    return control.GetTextExtent(control.GetLabel());
  }
  return control.GetBestSize();
}

// Every layout is checked in every language the window speaks: a translation that is longer than
// its English text must still fit where the layout puts it.
class Layout : public testing::TestWithParam<std::string> {};

TEST_P(Layout, TheAboutBoxHoldsItsTextsWhole) {
  const InLanguage language(GetParam());
  ShownMainDialog main;
  withAboutBox(main, [](wxDialog& about) {
    const wxRect client(about.GetClientSize());
    for (wxWindow* text : about.GetChildren()) {
      if (dynamic_cast<wxStaticText*>(text) == nullptr || !text->IsShown()) {
        continue;
      }
      EXPECT_GE(text->GetSize().x, neededSize(*text).x) << describe(*text);
      EXPECT_GE(text->GetSize().y, neededSize(*text).y) << describe(*text);
      EXPECT_TRUE(client.Contains(text->GetRect())) << describe(*text);
    }
  });
}

// Where a control draws: a radio button only as far as its text reaches, and a label only where
// its text is, down to the baseline (none of the labels has a descender).
wxRect drawnArea(wxWindow& control) {
  if (dynamic_cast<wxStaticText*>(&control) != nullptr) {
    int width = 0;
    int height = 0;
    int descent = 0;
    control.GetTextExtent(control.GetLabel(), &width, &height, &descent);
    return wxRect(control.GetPosition(), wxSize(width, height - descent));
  }
  if (dynamic_cast<wxRadioButton*>(&control) != nullptr) {
    return wxRect(control.GetPosition(), control.GetBestSize());
  }
  return control.GetRect();
}

TEST_P(Layout, EveryTabIsVisibleWithoutScrolling) {
  const InLanguage language(GetParam());
  ShownMainDialog main;
  wxNotebook& tabs = main.tabs();
  const int tabRowHeight = tabs.GetSize().y - tabs.GetPage(0)->GetSize().y;
  std::set<int> hit;
  for (int y = 0; y < tabRowHeight; y += 2) {
    for (int x = 0; x < tabs.GetSize().x; x += 2) {
      hit.insert(tabs.HitTest(wxPoint(x, y)));
    }
  }
  for (int tab = 0; tab < 5; ++tab) {
    EXPECT_TRUE(hit.count(tab)) << "tab " << tab << " is scrolled out of sight";
  }
}

// Every page gets at least the size its sizers ask for (the page area scrolls rather than cut
// it), every control on it at least the size its text and parts need, and the main dialog holds
// all its controls.
TEST_P(Layout, NothingIsClippedAtTheDefaultFont) {
  const InLanguage language(GetParam());
  ShownMainDialog main;
  for (size_t tab = 0; tab < 5; ++tab) {
    wxWindow& page = main.pageControls(static_cast<int>(tab));
    const wxSize layout = page.GetSizer()->GetMinSize();
    EXPECT_GE(page.GetClientSize().x, layout.x) << "tab " << tab;
    EXPECT_GE(page.GetClientSize().y, layout.y) << "tab " << tab;
    const wxRect inside(page.GetClientSize());
    for (wxWindow* control : shownControls(page)) {
      const wxSize needed = neededSize(*control);
      EXPECT_GE(control->GetSize().x, needed.x) << "tab " << tab << ": " << describe(*control);
      EXPECT_GE(control->GetSize().y, needed.y) << "tab " << tab << ": " << describe(*control);
      EXPECT_TRUE(inside.Contains(control->GetRect()))
          << "tab " << tab << ": " << describe(*control);
    }
  }
  const wxRect dialogArea(main.dialog().GetClientSize());
  for (wxWindow* control : shownControls(main.dialog())) {
    EXPECT_TRUE(dialogArea.Contains(control->GetRect())) << describe(*control);
    EXPECT_GE(control->GetSize().x, neededSize(*control).x) << describe(*control);
    EXPECT_GE(control->GetSize().y, neededSize(*control).y) << describe(*control);
  }
}

// No two controls share pixels, and a control is either inside a group box or clear of it.
TEST_P(Layout, NoControlOverlapsAnotherOrAGroupBoxFrame) {
  const InLanguage language(GetParam());
  ShownMainDialog main;
  for (size_t tab = 0; tab < 5; ++tab) {
    const std::vector<wxWindow*> controls = shownControls(main.pageControls(static_cast<int>(tab)));
    for (wxWindow* control : controls) {
      if (dynamic_cast<wxStaticBox*>(control) != nullptr) {
        continue;
      }
      for (wxWindow* other : controls) {
        if (other == control) {
          continue;
        }
        const wxRect mine = drawnArea(*control);
        const wxRect theirs = drawnArea(*other);
        if (dynamic_cast<wxStaticBox*>(other) != nullptr) {
          EXPECT_TRUE(other->GetRect().Contains(control->GetRect()) ||
                      !other->GetRect().Intersects(control->GetRect()))
              << "tab " << tab << ": " << describe(*control) << " crosses " << describe(*other);
        } else {
          EXPECT_FALSE(theirs.Intersects(mine))
              << "tab " << tab << ": " << describe(*control) << " overlaps " << describe(*other);
        }
      }
    }
  }  // The buttons, header and status line around the tabs, which a translation may widen.
  const std::vector<wxWindow*> around = shownControls(main.dialog());
  for (wxWindow* control : around) {
    for (wxWindow* other : around) {
      if (other != control) {
        EXPECT_FALSE(drawnArea(*other).Intersects(drawnArea(*control)))
            << describe(*control) << " overlaps " << describe(*other);
      }
    }
  }
}

// The camera indicator at its fullest: the camera's state, where its card is and, under them, the
// link that loads the card's file, each whole and clear of the other in the indicator's room.
TEST_P(Layout, TheCameraIndicatorHoldsItsTextAndItsLink) {
  const InLanguage language(GetParam());
  ShownMainDialog main;
  gui::CameraIndicator& indicator = main.dialog().cameraIndicator();
  CameraState withFile;
  withFile.search.outcome = CameraSearch::Outcome::found;
  withFile.cards = {{"/media/ann/CAM", "/media/ann/CAM/DIRUVAVER.bin"}};
  indicator.show(withFile);
  ASSERT_NE(indicator.loadLink(), nullptr);
  for (wxWindow* control :
       {static_cast<wxWindow*>(&indicator.label()), static_cast<wxWindow*>(indicator.loadLink())}) {
    EXPECT_TRUE(indicator.area().Contains(control->GetRect())) << describe(*control);
    EXPECT_GE(control->GetSize().x, neededSize(*control).x) << describe(*control);
    EXPECT_GE(control->GetSize().y, neededSize(*control).y) << describe(*control);
  }
  EXPECT_FALSE(indicator.label().GetRect().Intersects(indicator.loadLink()->GetRect()));
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, Layout, testing::ValuesIn(windowLanguages()),
                         LanguageName());

}  // namespace
}  // namespace kestro::test
