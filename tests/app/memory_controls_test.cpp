/*
 * Checks how the in-memory buttons and list answer calls for a control or item they lack. Such a
 * call leaves the state alone, queries return an empty answer, and a line of text goes into
 * strayCalls. The second test shows that ModelPages turns such a call into a test failure.
 */
#include "app/memory_controls.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pages/photo_settings_groups.h"
#include "support/model_pages.h"

namespace kestro::test {
namespace {

// 1085 is a General page button, the kind of id a page's logic could wrongly hand another page.
TEST(MemoryControls, CallsOnButtonsOrItemsNotThereChangeNothingAndAreKept) {
  MemoryRadioButtons buttons(photoGroups);
  buttons.setCheck(1017, true);
  buttons.setCheck(1085, true);
  EXPECT_FALSE(buttons.isChecked(1085));
  buttons.click(1085);
  EXPECT_EQ(buttons.checkedInGroupOf(1085), std::vector<int>{});
  EXPECT_EQ(buttons.checkedIds(), std::vector<int>{1017});
  // Queries are recorded as well as changes, in call order; the setCheck on 1017 is absent because
  // the page has that button.
  EXPECT_EQ(buttons.strayCalls(),
            (std::vector<std::string>{"setCheck on control 1085, which this page does not have",
                                      "isChecked on control 1085, which this page does not have",
                                      "click on control 1085, which this page does not have",
                                      "checkedInGroupOf on control 1085, which this page does "
                                      "not have"}));

  MemoryList list;
  list.addItem("OFF");
  list.select(0);
  list.select(1);
  EXPECT_EQ(list.itemText(-2), "");
  EXPECT_EQ(list.selectedIndex(), 0);
  EXPECT_EQ(list.strayCalls(), (std::vector<std::string>{"select of item 1 in a list of 1",
                                                         "itemText of item -2 in a list of 1"}));
  // -1 clears the selection and is no stray call, so the count stays at two.
  list.select(-1);
  EXPECT_EQ(list.selectedIndex(), -1);
  EXPECT_EQ(list.strayCalls().size(), 2u);
}

TEST(ModelPages, ACallOnAButtonThePageDoesNotHaveFailsTheTest) {
  // The pages live inside the statement, so a failure raised by the call or by their destruction
  // is caught here.
  EXPECT_NONFATAL_FAILURE(
      {
        ModelPages pages;
        pages.photoButtons.setCheck(1085, true);
      },
      "setCheck on control 1085, which this page does not have");
}

}  // namespace
}  // namespace kestro::test
