/*
 * Keeps the items and selection itself until attach copies them into the drop-down. From then on
 * the drop-down holds the selection, while items_ still answers itemCount and itemText.
 */
#include "gui/controls/list_control_wx.h"

#include "gui/controls/control_by_id.h"
#include "gui/language/label_contexts.h"

namespace kestro::gui {

void WxListControl::addItem(std::string_view text) {
  items_.emplace_back(text);
  if (choice_ != nullptr) {
    choice_->Append(listItemText(text));
  }
}

int WxListControl::itemCount() const {
  return static_cast<int>(items_.size());
}

std::string WxListControl::itemText(int index) const {
  // With nothing selected, selectedIndex gives wxNOT_FOUND, which is -1; the cast makes that a
  // huge index, so at() throws std::out_of_range.
  return items_.at(static_cast<std::size_t>(index));
}

void WxListControl::select(int index) {
  if (choice_ == nullptr) {
    keptSelection_ = index;
    return;
  }
  choice_->SetSelection(index);
}

int WxListControl::selectedIndex() const {
  if (choice_ == nullptr) {
    return keptSelection_;
  }
  return choice_->GetSelection();
}

void WxListControl::attach(wxWindow& controls) {
  choice_ = &controlById<wxChoice>(controls, controlId_);
  for (const std::string& item : items_) {
    choice_->Append(listItemText(item));
  }
  choice_->SetSelection(keptSelection_);
}

}  // namespace kestro::gui
