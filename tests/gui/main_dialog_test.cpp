/*
 * Drives the main dialog as a user meets it: start-up texts, page switching, the keyboard, the
 * About box and a dropped file. Each test builds its own ShownMainDialog, so no page, choice or
 * status text carries over from one to the next. The tests act through selectTab, clickOn,
 * simulated keys or a direct handler call, then read the controls back by id; pagesOnScreen turns
 * page visibility into one array that can be compared whole. Simulated keys take effect only once
 * events run, so their results are checked after pumping.
 */
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/dnd.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <array>
#include <string>

#include "app/version.h"
#include "gui/controls/control_ids.h"
#include "gui/layouts/resource_window.h"
#include "gui_test_support.h"

namespace kestro::test {
namespace {

wxString statusText(gui::MainDialog& dialog) {
  return gui::controlById<wxTextCtrl>(dialog, gui::main_dialog_ids::statusLine).GetValue();
}

// Which of the five pages the user can see.
std::array<bool, 5> pagesOnScreen(ShownMainDialog& main) {
  std::array<bool, 5> onScreen{};
  for (size_t tab = 0; tab < onScreen.size(); ++tab) {
    // IsShownOnScreen asks the ancestors too, so a page counts only while the dialog itself is
    // shown.
    onScreen[tab] = main.tabs().GetPage(tab)->IsShownOnScreen();
  }
  return onScreen;
}

constexpr std::array<bool, 5> onlyGeneral{true, false, false, false, false};

TEST(MainDialog, OpensOnTheGeneralPageWithThePlugMessageAndAResetImage) {
  ShownMainDialog main;
  EXPECT_EQ(main.dialog().GetTitle(), "KESTRO-HD Configuration Tool V1.46");
  EXPECT_EQ(statusText(main.dialog()), "Please Plug KESTRO-HD Device!");
  EXPECT_EQ(
      gui::controlById<wxStaticText>(main.dialog(), gui::main_dialog_ids::headerLabel).GetLabel(),
      "Settings for your KESTRO-HD camera");

  const std::array<const char*, 5> tabTexts{"General Settings", "1080P Video Settings",
                                            "720P Video Settings", "Photo Settings",
                                            "Advanced Settings"};
  // Stops the test on a wrong count, so the loop below asks for no page that is not there.
  ASSERT_EQ(main.tabs().GetPageCount(), tabTexts.size());
  for (size_t tab = 0; tab < tabTexts.size(); ++tab) {
    EXPECT_EQ(main.tabs().GetPageText(tab), tabTexts[tab]);
  }
  EXPECT_EQ(main.tabs().GetSelection(), 0);
  EXPECT_EQ(pagesOnScreen(main), onlyGeneral);

  const auto bytes = main.dialog().image().fileBytes();
  const std::string signature = "Daraz008";
  // The signature's eight characters open and close the file bytes; the all-zero check therefore
  // leaves out 8 bytes at each end.
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 8), signature);
  EXPECT_EQ(std::string(bytes.end() - 8, bytes.end()), signature);
  EXPECT_TRUE(std::all_of(bytes.begin() + 8, bytes.end() - 8, [](auto byte) { return byte == 0; }));
}

TEST(MainDialog, TheKeyboardStartsOnLoad) {
  ShownMainDialog main;
  EXPECT_EQ(wxWindow::FindFocus(),
            &gui::controlById<wxButton>(main.dialog(), gui::main_dialog_ids::loadButton));
}

TEST(MainDialog, EachTabShowsItsOwnPageAndOnlyThat) {
  ShownMainDialog main;
  // The dialog opens on tab 0, so starting at 1 and ending at 0 makes every step a real change of
  // page.
  for (int tab : {1, 2, 3, 4, 0}) {
    main.selectTab(tab);
    std::array<bool, 5> expected{};
    expected[static_cast<size_t>(tab)] = true;
    EXPECT_EQ(pagesOnScreen(main), expected) << "tab " << tab;
  }
}

TEST(MainDialog, ASelectionThatIsNoTabShowsTheGeneralPage) {
  ShownMainDialog main;
  for (int selection : {-1, 5, 7}) {
    // Leaving the General page first makes the fallback to it visible. Of the selections, -1 lies
    // below the first tab, 5 is one past the last index, 4, and 7 is further out.
    main.selectTab(3);
    main.dialog().onTabChanged(selection);
    pump();
    EXPECT_EQ(main.tabs().GetSelection(), 0) << selection;
    EXPECT_EQ(pagesOnScreen(main), onlyGeneral) << selection;
  }
}

TEST(MainDialog, SwitchingTabsKeepsEveryPagesState) {
  ShownMainDialog main;
  main.selectTab(3);
  clickOn(radio(main.photo(), 3031));  // "5s" of "Self Timer"
  main.selectTab(4);
  auto& exposure =
      gui::controlById<wxSlider>(main.advanced(), gui::advanced_page_ids::exposureSlider);
  // Differs from the slider's start-up position of 6, so a page that went back to its defaults
  // would be noticed.
  exposure.SetValue(11);
  main.selectTab(0);
  gui::controlById<wxChoice>(main.general(), gui::general_page_ids::languageList).SetSelection(9);
  main.selectTab(1);
  // Photo has now been hidden and shown again, while the Advanced and General controls are read
  // below with their pages hidden.
  main.selectTab(3);

  EXPECT_TRUE(radio(main.photo(), 3031).GetValue());
  EXPECT_FALSE(radio(main.photo(), 3029).GetValue());
  EXPECT_EQ(exposure.GetValue(), 11);
  EXPECT_EQ(gui::controlById<wxChoice>(main.general(), gui::general_page_ids::languageList)
                .GetSelection(),
            9);
}

TEST(MainDialog, EscClosesIt) {
  ShownMainDialog main;
  const wxRect area = main.dialog().GetScreenRect();
  wxUIActionSimulator input;
  // Simulated keys go to whatever holds the keyboard, not to a window named here. The pointer is
  // first put over the dialog, halfway across and 10 pixels below its top edge.
  input.MouseMove(area.GetLeft() + area.GetWidth() / 2, area.GetTop() + 10);
  input.Char(WXK_ESCAPE);
  EXPECT_TRUE(pumpUntil([&main] { return !main.dialog().IsShown(); }));
}

TEST(MainDialog, TheAboutBoxIsModalAndLeavesTheMainDialogAsItWas) {
  ShownMainDialog main;
  main.selectTab(2);
  clickOn(radio(main.video720(), 1044));  // "30FPS"
  wxString notice;
  bool wasModalOverMain = false;
  // The box is looked at only inside the callback, while it is open; what the later checks need is
  // copied into notice and wasModalOverMain.
  const bool closedByEsc = withAboutBox(main, [&](wxDialog& about) {
    wasModalOverMain = about.IsModal() && about.GetParent() == &main.dialog();
    EXPECT_EQ(about.GetTitle(), "About");
    for (wxWindow* child : about.GetChildren()) {
      if (auto* text = dynamic_cast<wxStaticText*>(child); text != nullptr) {
        // The newline keeps the end of one label and the start of the next from matching as a
        // single phrase.
        notice += text->GetLabel() + "\n";
      }
    }
  });
  EXPECT_TRUE(closedByEsc);
  EXPECT_TRUE(wasModalOverMain);
  // The platform's about box: name and version, tagline, copyright, licence.
  EXPECT_TRUE(notice.Contains(
      wxString::FromUTF8("KESTRO-HD Configuration Tool " + std::string(app::programVersion))))
      << notice;
  EXPECT_TRUE(notice.Contains("2026 the kestro-config developers")) << notice;
  EXPECT_TRUE(notice.Contains("licence")) << notice;
  EXPECT_EQ(main.tabs().GetSelection(), 2);
  EXPECT_TRUE(radio(main.video720(), 1044).GetValue());
  EXPECT_EQ(statusText(main.dialog()), "Please Plug KESTRO-HD Device!");
  EXPECT_TRUE(main.dialog().IsShownOnScreen());
}

}  // namespace
}  // namespace kestro::test

namespace kestro::test {
namespace {

// There is no camera where the GUI tests run, so a drop shows Load's camera message; this
// answers it with a real Return key once it is up.
TEST(MainDialog, ADroppedFileGoesThroughLoadsCameraCheck) {
  ShownMainDialog main;
  wxDropTarget* target = main.dialog().GetDropTarget();
  // A null target also casts to null, so the one ASSERT covers both no drop target and one of
  // another kind.
  auto* files = dynamic_cast<wxFileDropTarget*>(target);
  ASSERT_NE(files, nullptr) << "the window takes dropped files";

  wxArrayString two;
  two.Add("/tmp/a.bin");
  two.Add("/tmp/b.bin");
  EXPECT_FALSE(files->OnDropFiles(0, 0, two)) << "one file at a time";

  auto& status = gui::controlById<wxTextCtrl>(main.dialog(), gui::main_dialog_ids::statusLine);
  // The dialog already opens with the plug message, so without other text here the wait below
  // would succeed before the drop had done anything.
  status.ChangeValue("before the drop");
  // One Return, once the drop has reached the camera check and its message is up.
  bool answered = false;
  // A timer fires from whichever event loop is running, a modal message box's included, so the key
  // can be sent while the box holds up the test's own code.
  wxTimer answer;
  answer.Bind(wxEVT_TIMER, [&status, &answered](wxTimerEvent&) {
    // The timer repeats; the flag keeps later ticks from sending a second Return.
    if (!answered && status.GetValue() == "Please Plug KESTRO-HD Device!") {
      answered = true;
      wxUIActionSimulator input;
      input.Char(WXK_RETURN);
    }
  });
  // A tick that comes before the status text changes does nothing, and the next follows 700 ms
  // later.
  answer.Start(700);
  wxArrayString one;
  one.Add("/tmp/DIRUVAVER.bin");
  EXPECT_TRUE(files->OnDropFiles(0, 0, one));
  EXPECT_TRUE(
      pumpUntil([&status] { return status.GetValue() == "Please Plug KESTRO-HD Device!"; }));
  // Covers two ticks of 700 ms, so the Return can be sent and handled before the timer stops.
  pump(std::chrono::milliseconds(1500));
  answer.Stop();
}

}  // namespace
}  // namespace kestro::test
