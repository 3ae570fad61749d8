/*
 * Serves a list before and after its drop-down exists. Until `attach`, items and the selected
 * index are kept in members; from then on every call goes straight to the wxChoice. Text is UTF-8
 * on the caller's side in both states.
 */
#include "gui/list_control_wx.h"

#include "gui/resource_window.h"

namespace kestro::gui {

void WxListControl::addItem(std::string_view text) {
  if (choice_ == nullptr) {
    keptItems_.emplace_back(text);
    return;
  }
  choice_->Append(wxString::FromUTF8(text.data(), text.size()));
}

int WxListControl::itemCount() const {
  if (choice_ == nullptr) {
    return static_cast<int>(keptItems_.size());
  }
  return static_cast<int>(choice_->GetCount());
}

std::string WxListControl::itemText(int index) const {
  if (choice_ == nullptr) {
    return keptItems_.at(static_cast<std::size_t>(index));
  }
  return choice_->GetString(static_cast<unsigned int>(index)).utf8_string();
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

// The items go in before the selection, because the kept index can only name an item the drop-down
// already holds.
void WxListControl::attach(wxWindow& controls) {
  choice_ = &controlById<wxChoice>(controls, controlId_);
  for (const std::string& item : keptItems_) {
    choice_->Append(wxString::FromUTF8(item));
  }
  choice_->SetSelection(keptSelection_);
  keptItems_.clear();
}

}  // namespace kestro::gui
