#include "app/memory_controls.h"

#include <algorithm>

namespace kestro {

MemoryRadioButtons::MemoryRadioButtons(std::span<const OptionGroup> groups) {
  for (const std::vector<int>& group : radioGroupIds(groups)) {
    for (const int id : group) {
      buttons_.emplace_back(id, false);
    }
  }
}

// The pages only ever name their own buttons, which the constructor made from the same tables.
void MemoryRadioButtons::setCheck(int controlId, bool checked) {
  for (auto& [id, isOn] : buttons_) {
    if (id == controlId) {
      isOn = checked;
    }
  }
}

bool MemoryRadioButtons::isChecked(int controlId) const {
  return std::any_of(buttons_.begin(), buttons_.end(), [controlId](const auto& button) {
    return button.first == controlId && button.second;
  });
}

void MemoryList::addItem(std::string_view text) {
  items_.emplace_back(text);
}

int MemoryList::itemCount() const {
  return static_cast<int>(items_.size());
}

std::string MemoryList::itemText(int index) const {
  return index >= 0 && index < itemCount() ? items_[static_cast<std::size_t>(index)]
                                           : std::string();
}

void MemoryList::select(int index) {
  if (index >= 0 && index < itemCount()) {
    selected_ = index;
  }
}

void MemorySlider::setRange(int minimum, int maximum, bool) {
  minimum_ = minimum;
  maximum_ = maximum;
  position_ = std::clamp(position_, minimum_, maximum_);
}

void MemorySlider::setPos(int position) {
  position_ = std::clamp(position, minimum_, maximum_);
}

}  // namespace kestro
