#include <gtest/gtest.h>
#include <wx/uiaction.h>

#include <span>
#include <vector>

#include "gui_test_support.h"
#include "pages/general_settings_groups.h"
#include "pages/photo_settings_groups.h"
#include "pages/video_settings_groups.h"

namespace kestro::test {
namespace {

struct PageGroups {
  int tab;
  std::span<const OptionGroup> groups;
};

const std::vector<PageGroups> pagesWithGroups{
    {0, generalGroups},
    {1, video1080Groups},
    {2, video720Groups},
    {3, photoGroups},
};

std::vector<int> checkedIds(wxWindow& page, const std::vector<int>& ids) {
  std::vector<int> checked;
  for (int id : ids) {
    if (radio(page, id).GetValue()) {
      checked.push_back(id);
    }
  }
  return checked;
}

// The toolkit forms a radio group from a run of buttons in layout order, so a misplaced button
// would join its neighbour's group. Each group must hold exactly its table row's buttons, in that
// order, plus the hidden button that lets the program clear it.
TEST(RadioGroups, EveryGroupInTheLayoutsIsItsTableRowEndingInAHiddenButton) {
  ShownMainDialog main;
  for (const PageGroups& page : pagesWithGroups) {
    wxWindow& panel = main.pageControls(page.tab);
    int visibleButtons = 0;
    for (const std::vector<int>& ids : radioGroupIds(page.groups)) {
      std::vector<int> members;
      wxRadioButton* button = radio(panel, ids.front()).GetFirstInGroup();
      for (; button->GetNextInGroup() != nullptr; button = button->GetNextInGroup()) {
        members.push_back(button->GetId());
      }
      EXPECT_EQ(members, ids) << "tab " << page.tab;
      EXPECT_FALSE(button->IsShown()) << "tab " << page.tab << ", group of " << ids.front();
      visibleButtons += static_cast<int>(ids.size());
    }
    int shownInLayout = 0;
    for (wxWindow* child : panel.GetChildren()) {
      shownInLayout += dynamic_cast<wxRadioButton*>(child) != nullptr && child->IsShown();
    }
    EXPECT_EQ(shownInLayout, visibleButtons) << "tab " << page.tab;
  }
}

TEST(RadioGroups, ARealClickChecksTheButtonAndClearsTheRestOfItsGroupOnly) {
  ShownMainDialog main;
  auto& general = main.general();
  const std::vector<int> autoPowerOff{1028, 1086, 1084, 1085, 1087};
  clickOn(radio(general, 1085));  // "1Min"
  EXPECT_EQ(checkedIds(general, autoPowerOff), std::vector<int>{1085});
  EXPECT_EQ(checkedIds(general, {3026, 1027, 3018}), std::vector<int>{3026});  // untouched
  EXPECT_EQ(general.logic().autoPowerOff, 1);  // the member follows only at collect
  general.logic().collect();
  EXPECT_EQ(general.logic().autoPowerOff, 3);

  main.selectTab(2);
  auto& video720 = main.video720();
  const std::vector<int> movieCycle{2022, 2023, 1045, 1046, 1047};
  clickOn(radio(video720, 1047));  // "25Min"
  clickOn(radio(video720, 1045));  // "10Min"
  EXPECT_EQ(checkedIds(video720, movieCycle), std::vector<int>{1045});
  video720.logic().collect();
  EXPECT_EQ(video720.logic().movieCycle, 3);
}

TEST(RadioGroups, AutoPowerOffFiveShowsNoButtonAndCollectsTwoMinutes) {
  ShownMainDialog main;
  auto& general = main.general();
  const std::vector<int> autoPowerOff{1028, 1086, 1084, 1085, 1087};
  general.logic().show(GeneralGroup::autoPowerOff, 5);
  pump();
  EXPECT_TRUE(checkedIds(general, autoPowerOff).empty());
  EXPECT_EQ(general.logic().autoPowerOff, 5);
  general.logic().collect();
  EXPECT_EQ(general.logic().autoPowerOff, 4);

  clickOn(radio(general, 1028));  // "OFF": the emptied group still takes a click
  EXPECT_EQ(checkedIds(general, autoPowerOff), std::vector<int>{1028});
  general.logic().collect();
  EXPECT_EQ(general.logic().autoPowerOff, 0);
}

TEST(RadioGroups, TheArrowKeysMoveTheChoiceWithinAGroup) {
  ShownMainDialog main;
  auto& general = main.general();
  const std::vector<int> videoType{2038, 2040, 2039};
  clickOn(radio(general, 2038));  // "MOV", which also gives it the keyboard
  wxUIActionSimulator input;
  input.Char(WXK_RIGHT);
  pump();
  EXPECT_EQ(checkedIds(general, videoType), std::vector<int>{2040});
  input.Char(WXK_RIGHT);
  pump();
  EXPECT_EQ(checkedIds(general, videoType), std::vector<int>{2039});
}

// The camera's layouts give radio buttons no tab stop; here Tab reaches each group at its checked
// button, so a keyboard user can get to every group.
TEST(RadioGroups, TabReachesEveryGroupAtItsCheckedButton) {
  ShownMainDialog main;
  auto& general = main.general();
  general.logic().show(GeneralGroup::autoPowerOff, 3);  // "1Min", not the group's first button
  gui::controlById<wxChoice>(general, gui::general_page_ids::languageList).SetFocus();
  pump();
  std::vector<int> reached;
  wxUIActionSimulator input;
  for (int press = 0; press < 20; ++press) {
    input.Char(WXK_TAB);
    pump();
    if (wxWindow* focus = wxWindow::FindFocus(); focus != nullptr) {
      reached.push_back(focus->GetId());
    }
  }
  for (const std::vector<int>& ids : radioGroupIds(generalGroups)) {
    const std::vector<int> checked = checkedIds(general, ids);
    ASSERT_EQ(checked.size(), 1u);
    EXPECT_NE(std::find(reached.begin(), reached.end(), checked.front()), reached.end())
        << "group of " << ids.front();
    for (int id : ids) {
      if (id != checked.front()) {
        EXPECT_EQ(std::find(reached.begin(), reached.end(), id), reached.end()) << id;
      }
    }
  }
}

}  // namespace
}  // namespace kestro::test
