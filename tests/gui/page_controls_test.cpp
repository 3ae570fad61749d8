/*
 * Holds the controls of the five pages against the option tables, list names and slider ranges,
 * and checks how sliders and pickers take values set by the program. The start-up and layout tests
 * read a freshly opened dialog, before anything has been changed on it. The later tests set values
 * through a page's logic() object and read them back through its getters, through the wx control
 * found by id, or both, so that the two views must agree. The clock test also needs a fixed time
 * zone, set before the dialog is built.
 */
#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/datectrl.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/statbox.h>
#include <wx/timectrl.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "gui/controls/control_ids.h"
#include "gui/layouts/resource_window.h"
#include "gui_test_support.h"
#include "pages/general_settings_groups.h"
#include "pages/photo_settings_groups.h"
#include "pages/video_settings_groups.h"
#include "settings/list_tables.h"
#include "support/scoped_time_zone.h"

namespace kestro::test {
namespace {

// Looks at each button of a group, not just the default one, so a second checked button fails too.
// With a startUpDefault of 2, the button with code 2 must be checked and those with codes 0 and 1
// clear.
void expectStartUpDefaults(wxWindow& page, std::span<const OptionGroup> groups) {
  for (const OptionGroup& group : groups) {
    for (const CodeButton& button : group.buttons) {
      EXPECT_EQ(radio(page, button.controlId).GetValue(), button.code == group.startUpDefault)
          << group.name << ", button " << button.controlId;
      // The terminal tool names values by the tables' labels: they must be what the window shows.
      EXPECT_EQ(radio(page, button.controlId).GetLabel().utf8_string(), button.label)
          << group.name << ", button " << button.controlId;
    }
  }
}

// The size is deduced from the names table, so a list is held to its table's length without a
// count in the call. A failed ASSERT leaves only this helper: it keeps GetString from asking for
// items the list lacks, and the calling test goes on to the next list.
template <size_t size>
void expectListOf(wxWindow& page, int id, const std::array<std::string_view, size>& names) {
  auto& list = gui::controlById<wxChoice>(page, id);
  ASSERT_EQ(list.GetCount(), names.size()) << id;
  for (unsigned int item = 0; item < names.size(); ++item) {
    EXPECT_EQ(list.GetString(item).utf8_string(), names[item]) << id;
  }
  EXPECT_EQ(list.GetSelection(), 0) << id;
}

TEST(PageControls, StartUpDefaultsOnEveryPage) {
  ShownMainDialog main;
  expectStartUpDefaults(main.general(), generalGroups);
  expectStartUpDefaults(main.video1080(), video1080Groups);
  expectStartUpDefaults(main.video720(), video720Groups);
  expectStartUpDefaults(main.photo(), photoGroups);

  expectListOf(main.general(), gui::general_page_ids::languageList, languageNames);
  expectListOf(main.video1080(), 1082, timeLapseNames);
  expectListOf(main.video720(), 1061, timeLapseNames);

  // Positions count from 0, so a maximum of 4 means five positions, 0 to 4, with 2 in the middle.
  struct Slider {
    int id;
    int maximum;
    int position;
  };
  // clang-format off
  namespace ids = gui::advanced_page_ids;
  const std::vector<Slider> sliders{
      // slider                 maximum  start-up position
      {ids::sharpnessSlider,    4,       2},
      {ids::exposureSlider,     12,      6},
      {ids::contrastSlider,     4,       2},
      {ids::saturationSlider,   4,       2},
      {ids::colorOptionSlider,  7,       4},
      {ids::whiteBalanceSlider, 5,       0},
  };
  // clang-format on
  for (const Slider& expected : sliders) {
    auto& slider = gui::controlById<wxSlider>(main.advanced(), expected.id);
    EXPECT_EQ(slider.GetMin(), 0) << expected.id;
    EXPECT_EQ(slider.GetMax(), expected.maximum) << expected.id;
    EXPECT_EQ(slider.GetValue(), expected.position) << expected.id;
    EXPECT_EQ(slider.GetTickFreq(), 1) << expected.id;
    EXPECT_TRUE(slider.HasFlag(wxSL_VERTICAL)) << expected.id;
    EXPECT_FALSE(slider.HasFlag(wxSL_INVERSE)) << expected.id;  // the minimum at the top
  }
}

// Each window a sizer of the page places, all of them beside their boxes: a box with children
// is a frame that a screen reader announces as a panel of its own.
void collectPlaced(wxSizer& sizer, std::vector<wxWindow*>& placed) {
  for (wxSizerItem* item : sizer.GetChildren()) {
    // An item holds a window, a nested sizer or just space; space matches neither branch and is
    // skipped.
    if (item->GetWindow() != nullptr) {
      placed.push_back(item->GetWindow());
    } else if (item->GetSizer() != nullptr) {
      collectPlaced(*item->GetSizer(), placed);
    }
  }
  // A box sizer does not list its own box among its items, so the box is added here. The recursion
  // does the same for boxes at any depth.
  if (auto* boxed = dynamic_cast<wxStaticBoxSizer*>(&sizer)) {
    placed.push_back(boxed->GetStaticBox());
  }
}

TEST(PageControls, EveryControlOfABoxStandsBesideItOnThePage) {
  ShownMainDialog main;
  for (int tab = 0; tab < 5; ++tab) {
    wxWindow& page = main.pageControls(tab);
    std::vector<wxWindow*> placed;
    collectPlaced(*page.GetSizer(), placed);
    // Counted so that a page without boxes fails, since the check for childless boxes would
    // otherwise never run there.
    int boxes = 0;
    for (wxWindow* window : placed) {
      // A control created as a child of its box would have the box as parent and fail here, and
      // the box would fail below for having a child.
      EXPECT_EQ(window->GetParent(), &page) << "tab " << tab << ": " << window->GetLabel();
      if (dynamic_cast<wxStaticBox*>(window) != nullptr) {
        ++boxes;
        EXPECT_TRUE(window->GetChildren().empty()) << "tab " << tab << ": " << window->GetLabel();
      }
    }
    EXPECT_GT(boxes, 0) << "tab " << tab;
  }
}

TEST(PageControls, SlidersEndOutOfRangePositionsAtTheNearerEnd) {
  ShownMainDialog main;
  AdvancedSettings& advanced = main.advanced().logic();
  // 13 is one past the slider's maximum of 12, and the -1 below is one under the minimum of 0.
  advanced.exposureSlider.setPos(13);
  EXPECT_EQ(advanced.exposureSlider.getPos(), 12);
  advanced.whiteBalanceSlider.setPos(-1);
  EXPECT_EQ(advanced.whiteBalanceSlider.getPos(), 0);
  EXPECT_EQ(gui::controlById<wxSlider>(main.advanced(), gui::advanced_page_ids::whiteBalanceSlider)
                .GetValue(),
            0);
}

// The date picker takes every day a loaded clock can show, the earliest and latest the camera
// accepts included, past 2038 and across daylight saving; the time picker gives back its time of
// day.
TEST(PageControls, ThePickersHoldEveryClockALoadCanShow) {
  // Set before the dialog exists, so the pickers, localInstantOf and localtime all work in the
  // same zone.
  const ScopedTimeZone berlin("Europe/Berlin");
  ShownMainDialog main;
  GeneralSettings& general = main.general().logic();
  auto& datePicker =
      gui::controlById<wxDatePickerCtrl>(main.general(), gui::general_page_ids::datePicker);
  auto& timePicker =
      gui::controlById<wxTimePickerCtrl>(main.general(), gui::general_page_ids::timePicker);
  struct Clock {
    int year, month, day, hour, minute, second;
  };
  // Midnight on 1 January 2000 in Berlin is 23:00 UTC on 31 December 1999, so a picker that mixed
  // up UTC and local time would show the wrong day, month and year.
  for (const Clock& clock : {Clock{2000, 1, 1, 0, 0, 0}, Clock{2015, 5, 15, 12, 0, 0},
                             Clock{2045, 7, 1, 0, 30, 0}, Clock{2050, 12, 31, 23, 59, 59}}) {
    const std::time_t instant =
        localInstantOf(clock.year, clock.month, clock.day, clock.hour, clock.minute, clock.second);
    // Both pickers get the same instant; the date picker is then checked for its day only and the
    // time picker for its time of day only.
    general.datePicker.setTime(instant);
    general.timePicker.setTime(instant);

    const wxDateTime shown = datePicker.GetValue();
    EXPECT_EQ(shown.GetYear(), clock.year);
    // wxDateTime numbers months from 0, so July comes back as 6.
    EXPECT_EQ(static_cast<int>(shown.GetMonth()) + 1, clock.month);
    EXPECT_EQ(shown.GetDay(), clock.day);
    int hour = 0;
    int minute = 0;
    int second = 0;
    ASSERT_TRUE(timePicker.GetTime(&hour, &minute, &second));
    EXPECT_EQ(std::tie(hour, minute, second), std::tie(clock.hour, clock.minute, clock.second));

    const std::time_t date = general.datePicker.getTime();
    // localtime returns a pointer to storage that later calls reuse, so the parts are copied at
    // once. tm_year counts from 1900 and tm_mon from 0: July 2045 is 145 and 6.
    const std::tm dateParts = *std::localtime(&date);
    EXPECT_EQ(dateParts.tm_year + 1900, clock.year);
    EXPECT_EQ(dateParts.tm_mon + 1, clock.month);
    EXPECT_EQ(dateParts.tm_mday, clock.day);

    const std::time_t time = general.timePicker.getTime();
    const std::tm timeParts = *std::localtime(&time);
    EXPECT_EQ(std::tie(timeParts.tm_hour, timeParts.tm_min, timeParts.tm_sec),
              std::tie(clock.hour, clock.minute, clock.second));
  }
}

// wx's own time picker takes the keyboard whenever its time is set; a Load must leave the
// keyboard where the user had it.
TEST(PageControls, SettingTheClockLeavesTheKeyboardWhereItWas) {
  ShownMainDialog main;
  // The pickers are on tab 0, so the clock is set once with their page showing and once with it
  // hidden.
  for (int tab : {0, 3}) {
    main.selectTab(tab);
    wxWindow& focused = tab == 0 ? static_cast<wxWindow&>(radio(main.general(), 2038))
                                 : static_cast<wxWindow&>(radio(main.photo(), 3022));
    focused.SetFocus();
    pump();
    // Without the keyboard on this button to begin with, the last check would prove nothing.
    ASSERT_EQ(wxWindow::FindFocus(), &focused);
    main.general().logic().timePicker.setTime(std::time(nullptr));
    main.general().logic().datePicker.setTime(std::time(nullptr));
    // Lets a focus change that was only queued by the setters arrive before the check.
    pump();
    EXPECT_EQ(wxWindow::FindFocus(), &focused) << "tab " << tab;
  }
}

}  // namespace
}  // namespace kestro::test
