/*
 * Implements radio buttons, a list and a slider on plain containers and numbers. Calls that name a
 * button or list item go through a lookup, groupOf or holds, which records a bad one as stray, so
 * the caller only has to skip its work. The slider records nothing and clamps instead.
 */
#include "app/memory_controls.h"

#include <algorithm>
#include <iterator>

namespace kestro {

MemoryRadioButtons::MemoryRadioButtons(std::span<const OptionGroup> groups)
    : groups_(radioGroupIds(groups)) {
  // Every id gets its entry here, so the const readers can use at() without it throwing once
  // groupOf has found the id.
  for (const std::vector<int>& group : groups_) {
    for (const int id : group) {
      checked_[id] = false;
    }
  }
}

// Changes this one button only, so a group can end up with several checked or none; click() is
// what clears the others.
void MemoryRadioButtons::setCheck(int controlId, bool checked) {
  if (groupOf(controlId, "setCheck") != nullptr) {
    checked_[controlId] = checked;
  }
}

bool MemoryRadioButtons::isChecked(int controlId) const {
  return groupOf(controlId, "isChecked") != nullptr && checked_.at(controlId);
}

void MemoryRadioButtons::click(int controlId) {
  if (const std::vector<int>* group = groupOf(controlId, "click")) {
    for (const int id : *group) {
      checked_[id] = id == controlId;
    }
  }
}

std::vector<int> MemoryRadioButtons::checkedInGroupOf(int controlId) const {
  std::vector<int> result;
  if (const std::vector<int>* group = groupOf(controlId, "checkedInGroupOf")) {
    std::copy_if(group->begin(), group->end(), std::back_inserter(result),
                 [this](int id) { return checked_.at(id); });
  }
  return result;
}

std::vector<int> MemoryRadioButtons::checkedIds() const {
  std::vector<int> result;
  for (const auto& [id, checked] : checked_) {
    if (checked) {
      result.push_back(id);
    }
  }
  return result;
}

const std::vector<int>* MemoryRadioButtons::groupOf(int controlId, std::string_view call) const {
  for (const std::vector<int>& group : groups_) {
    if (std::find(group.begin(), group.end(), controlId) != group.end()) {
      return &group;
    }
  }
  strayCalls_.push_back(std::string(call) + " on control " + std::to_string(controlId) +
                        ", which this page does not have");
  return nullptr;
}

void MemoryList::addItem(std::string_view text) {
  items_.emplace_back(text);
}

int MemoryList::itemCount() const {
  return static_cast<int>(items_.size());
}

std::string MemoryList::itemText(int index) const {
  return holds(index, "itemText") ? items_[static_cast<std::size_t>(index)] : std::string();
}

// -1 is let through before holds(), which would record it as a stray call.
void MemoryList::select(int index) {
  if (index == -1 || holds(index, "select")) {
    selected_ = index;
  }
}

bool MemoryList::holds(int index, std::string_view call) const {
  if (index >= 0 && index < itemCount()) {
    return true;
  }
  strayCalls_.push_back(std::string(call) + " of item " + std::to_string(index) + " in a list of " +
                        std::to_string(items_.size()));
  return false;
}

void MemorySlider::setRange(int minimum, int maximum, bool redraw) {
  minimum_ = minimum;
  maximum_ = maximum;
  rangeRedrawn_ = redraw;
  // A position outside the new range moves to its nearest end: 80 becomes 50 when the range is set
  // to 0..50. std::clamp needs the minimum to be no greater than the maximum.
  position_ = std::clamp(position_, minimum_, maximum_);
}

// The range is 0..0 until setRange is called, so a position set before that ends up as 0.
void MemorySlider::setPos(int position) {
  position_ = std::clamp(position, minimum_, maximum_);
}

}  // namespace kestro
