#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/memory_controls.h"
#include "pages/list_control.h"
#include "pages/option_group.h"
#include "pages/radio_buttons.h"
#include "pages/slider_control.h"

namespace kestro::test {

// A page's radio buttons, grouped as the page's table groups them. Any id the page does not have
// fails the test.
class RadioButtonsModel : public RadioButtons {
 public:
  explicit RadioButtonsModel(std::span<const OptionGroup> groups);

  void setCheck(int controlId, bool checked) override;
  bool isChecked(int controlId) const override;

  // What a user's click does: checks the button and clears the rest of its group.
  void click(int controlId);

  // The checked buttons of the group that `controlId` belongs to.
  std::vector<int> checkedInGroupOf(int controlId) const;

  // Every checked button of the page, in id order.
  std::vector<int> checkedIds() const;

 private:
  std::map<int, bool> checked_;
  std::map<int, std::vector<int>> groupOf_;
};

class ListControlModel : public ListControl {
 public:
  void addItem(std::string_view text) override;
  int itemCount() const override;
  std::string itemText(int index) const override;
  void select(int index) override;
  int selectedIndex() const override;

  std::vector<std::string> items;
  int selected = -1;
};

// The terminal tool's own in-memory picker holds nothing a test needs to look into.
using DateTimePickerModel = MemoryPicker;

// Clamps like the real slider: a position outside the range ends at the nearer end.
class SliderControlModel : public SliderControl {
 public:
  void setRange(int minimum, int maximum, bool redraw) override;
  void setTicFreq(int frequency) override { ticFrequency = frequency; }
  void setPos(int position) override;
  int getPos() const override { return position; }

  int minimum = 0;
  int maximum = 100;
  bool rangeRedrawn = true;
  int ticFrequency = 0;
  int position = 0;
};

// The terminal tool's own in-memory status line keeps its text where a test can read it.
using StatusLineModel = MemoryStatusLine;

}  // namespace kestro::test
