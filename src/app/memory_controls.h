#pragma once

#include <ctime>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "interfaces/date_time_picker.h"
#include "interfaces/list_control.h"
#include "interfaces/radio_buttons.h"
#include "interfaces/slider_control.h"
#include "interfaces/status_line.h"
#include "pages/option_group.h"

namespace kestro {

// Controls that live only in memory, for running the pages' logic without a window: the terminal
// tool opens each settings file on pages made of these, exactly as the window would show it, and
// the tests drive and read the pages through them.
//
// A call that names a button or list item the control does not have changes nothing and reads as
// unchecked or empty, and is kept in strayCalls(): the pages never make one, and the tests fail
// on any.

class MemoryRadioButtons : public RadioButtons {
 public:
  // One button for every button of the page's groups, all unchecked.
  explicit MemoryRadioButtons(std::span<const OptionGroup> groups);

  void setCheck(int controlId, bool checked) override;
  bool isChecked(int controlId) const override;

  // What a user's click does: checks the button and clears the rest of its group.
  void click(int controlId);
  // The checked buttons of the group that `controlId` belongs to, in the group's order.
  std::vector<int> checkedInGroupOf(int controlId) const;
  // Every checked button of the page, in id order.
  std::vector<int> checkedIds() const;

  const std::vector<std::string>& strayCalls() const { return strayCalls_; }

 private:
  // The group of `controlId`, or nullptr after noting `call` as stray.
  const std::vector<int>* groupOf(int controlId, std::string_view call) const;

  std::vector<std::vector<int>> groups_;
  std::map<int, bool> checked_;
  mutable std::vector<std::string> strayCalls_;
};

class MemoryList : public ListControl {
 public:
  void addItem(std::string_view text) override;
  int itemCount() const override;
  std::string itemText(int index) const override;
  // -1 clears the selection, as it does in the window's list.
  void select(int index) override;
  int selectedIndex() const override { return selected_; }

  const std::vector<std::string>& items() const { return items_; }
  const std::vector<std::string>& strayCalls() const { return strayCalls_; }

 private:
  // Whether `index` names an item; notes `call` as stray when it does not.
  bool holds(int index, std::string_view call) const;

  std::vector<std::string> items_;
  int selected_ = -1;
  mutable std::vector<std::string> strayCalls_;
};

class MemoryPicker : public DateTimePicker {
 public:
  void setTime(std::time_t instant) override { instant_ = instant; }
  std::time_t getTime() const override { return instant_; }

 private:
  std::time_t instant_ = 0;
};

// Clamps a position to its range, as the window's sliders do, and keeps how it was set up.
class MemorySlider : public SliderControl {
 public:
  void setRange(int minimum, int maximum, bool redraw) override;
  void setTicFreq(int frequency) override { ticFrequency_ = frequency; }
  void setPos(int position) override;
  int getPos() const override { return position_; }

  int minimum() const { return minimum_; }
  int maximum() const { return maximum_; }
  int ticFrequency() const { return ticFrequency_; }
  // The redraw flag of the last setRange.
  bool rangeRedrawn() const { return rangeRedrawn_; }

 private:
  int minimum_ = 0;
  int maximum_ = 0;
  int ticFrequency_ = 0;
  bool rangeRedrawn_ = true;
  int position_ = 0;
};

class MemoryStatusLine : public StatusLine {
 public:
  void setText(std::string_view utf8Text) override { text = utf8Text; }

  std::string text;
};

}  // namespace kestro
