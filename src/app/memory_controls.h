#pragma once

#include <ctime>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/status_line.h"
#include "pages/date_time_picker.h"
#include "pages/list_control.h"
#include "pages/option_group.h"
#include "pages/radio_buttons.h"
#include "pages/slider_control.h"

namespace kestro {

// Controls that live only in memory, for running the pages' logic without a window: the terminal
// tool opens each settings file on pages made of these, exactly as the window would show it.

class MemoryRadioButtons : public RadioButtons {
 public:
  // One button for every button of the page's groups, all unchecked.
  explicit MemoryRadioButtons(std::span<const OptionGroup> groups);

  void setCheck(int controlId, bool checked) override;
  bool isChecked(int controlId) const override;

 private:
  std::vector<std::pair<int, bool>> buttons_;
};

class MemoryList : public ListControl {
 public:
  void addItem(std::string_view text) override;
  int itemCount() const override;
  std::string itemText(int index) const override;
  void select(int index) override;
  int selectedIndex() const override { return selected_; }

 private:
  std::vector<std::string> items_;
  int selected_ = -1;
};

class MemoryPicker : public DateTimePicker {
 public:
  void setTime(std::time_t instant) override { instant_ = instant; }
  std::time_t getTime() const override { return instant_; }

 private:
  std::time_t instant_ = 0;
};

// Clamps a position to its range, as the window's sliders do.
class MemorySlider : public SliderControl {
 public:
  void setRange(int minimum, int maximum, bool redraw) override;
  void setTicFreq(int) override {}
  void setPos(int position) override;
  int getPos() const override { return position_; }

 private:
  int minimum_ = 0;
  int maximum_ = 0;
  int position_ = 0;
};

class MemoryStatusLine : public StatusLine {
 public:
  void setText(std::string_view utf8Text) override { text = utf8Text; }

  std::string text;
};

}  // namespace kestro
