/*
 * Keeps radio buttons, a list and a slider in memory in place of real controls. The button model
 * is built from option groups and holds one check state per control ID. A call with an ID or index
 * that does not exist fails the test and returns without changing anything, so the test can run
 * on.
 */
#include "support/control_models.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kestro::test {

RadioButtonsModel::RadioButtonsModel(std::span<const OptionGroup> groups) {
  for (const std::vector<int>& group : radioGroupIds(groups)) {
    for (const int id : group) {
      checked_[id] = false;
      // Each button keeps its own copy of its group, so click and checkedInGroupOf can start from
      // any member.
      groupOf_[id] = group;
    }
  }
}

void RadioButtonsModel::setCheck(int controlId, bool checked) {
  const auto button = checked_.find(controlId);
  if (button == checked_.end()) {
    ADD_FAILURE() << "setCheck on control " << controlId << ", which this page does not have";
    return;
  }
  // Changes this button alone. The others in the group are not cleared, so two can be checked at
  // once, and checkedInGroupOf then reports both.
  button->second = checked;
}

bool RadioButtonsModel::isChecked(int controlId) const {
  const auto button = checked_.find(controlId);
  if (button == checked_.end()) {
    ADD_FAILURE() << "isChecked on control " << controlId << ", which this page does not have";
    return false;
  }
  return button->second;
}

void RadioButtonsModel::click(int controlId) {
  const auto group = groupOf_.find(controlId);
  if (group == groupOf_.end()) {
    ADD_FAILURE() << "click on control " << controlId << ", which this page does not have";
    return;
  }
  // Clears the rest of the group while checking the clicked button, unlike setCheck.
  for (const int id : group->second) {
    checked_[id] = id == controlId;
  }
}

std::vector<int> RadioButtonsModel::checkedInGroupOf(int controlId) const {
  std::vector<int> result;
  const auto group = groupOf_.find(controlId);
  if (group == groupOf_.end()) {
    ADD_FAILURE() << "control " << controlId << " is in no group of this page";
    return result;
  }
  // The result can be empty or hold several IDs, in the order of the group.
  std::copy_if(group->second.begin(), group->second.end(), std::back_inserter(result),
               [this](int id) { return checked_.at(id); });
  return result;
}

std::vector<int> RadioButtonsModel::checkedIds() const {
  std::vector<int> result;
  for (const auto& [id, checked] : checked_) {
    if (checked) {
      result.push_back(id);
    }
  }
  return result;
}

void ListControlModel::addItem(std::string_view text) {
  items.emplace_back(text);
}

int ListControlModel::itemCount() const {
  return static_cast<int>(items.size());
}

std::string ListControlModel::itemText(int index) const {
  if (index < 0 || index >= itemCount()) {
    ADD_FAILURE() << "itemText of item " << index << " in a list of " << items.size();
    return {};
  }
  return items[static_cast<std::size_t>(index)];
}

void ListControlModel::select(int index) {
  // An index out of range keeps the earlier selection.
  if (index < 0 || index >= itemCount()) {
    ADD_FAILURE() << "select of item " << index << " in a list of " << items.size();
    return;
  }
  selected = index;
}

int ListControlModel::selectedIndex() const {
  return selected;
}

void SliderControlModel::setRange(int newMinimum, int newMaximum, bool redraw) {
  minimum = newMinimum;
  maximum = newMaximum;
  rangeRedrawn = redraw;
  // A narrower range pulls the position in: 50 becomes 10 when the range is set to 0 to 10.
  position = std::clamp(position, minimum, maximum);
}

void SliderControlModel::setPos(int newPosition) {
  position = std::clamp(newPosition, minimum, maximum);
}

}  // namespace kestro::test
