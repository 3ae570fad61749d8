/*
 * Runs selectString over a table of lists, each built afresh in memory, and compares the selection
 * it leaves with the one expected. The rows cover where the search starts, how it wraps, how text
 * is matched and what a failed search leaves behind.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/memory_controls.h"
#include "interfaces/list_control.h"

namespace kestro::test {
namespace {

struct SelectCase {
  const char* what;
  std::vector<std::string> items;
  int selectedBefore;
  // The search begins at the item after this one and comes back to it last: from 0 in "ab", "x",
  // "y" it tries 1 and 2, then finds "AB" at 0.
  int startIndex;
  const char* prefix;
  int selectedAfter;
};

const std::vector<std::string> languages{"English",     "France",  "Espana",    "Portuguesa",
                                         "Deutschland", "Italy",   "S Chinese", "T Chinese",
                                         "Russian",     "Japanese"};

// clang-format off
const std::vector<SelectCase> selectCases{
    {"exact text",                          languages,                 0, -1, "Italy",   5},
    {"prefix, any case",                    languages,                 0, -1, "rUS",     8},
    {"search starts after the start item",  {"ab", "abc", "abd"},      -1, 1,  "ab",     2},
    {"and wraps round to the start item",   {"ab", "x", "y"},          1,  0,  "AB",     0},
    {"start outside the list: from item 0", {"ab", "abc"},             1,  7,  "ab",     0},
    {"no match keeps the selection",        languages,                 3, -1, "Klingon", 3},
    {"no match keeps no selection",         languages,                 -1, 0, "Englishx", -1},
    {"empty list",                          {},                        -1, 0, "OFF",     -1},
    {"longer than every item",              {"OFF"},                   -1, -1, "OFFF",   -1},
};
// clang-format on

TEST(SelectString, FindsTheFirstItemBeginningWithTheTextAfterTheStart) {
  for (const SelectCase& row : selectCases) {
    SCOPED_TRACE(row.what);
    MemoryList list;
    for (const std::string& item : row.items) {
      list.addItem(item);
    }
    // Set before the search, so a miss shows as an unchanged selection: "Klingon" must leave 3,
    // and -1 (nothing selected) must stay -1.
    list.select(row.selectedBefore);
    selectString(list, row.startIndex, row.prefix);
    EXPECT_EQ(list.selectedIndex(), row.selectedAfter);
    EXPECT_EQ(list.strayCalls(), std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace kestro::test
