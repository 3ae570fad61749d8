#include "gui/list_control_wx.h"

namespace kestro::gui {

void WxListControl::addItem(std::string_view text) {
  choice_.Append(wxString::FromUTF8(text.data(), text.size()));
}

int WxListControl::itemCount() const {
  return static_cast<int>(choice_.GetCount());
}

std::string WxListControl::itemText(int index) const {
  return choice_.GetString(static_cast<unsigned int>(index)).utf8_string();
}

void WxListControl::select(int index) {
  choice_.SetSelection(index);
}

int WxListControl::selectedIndex() const {
  return choice_.GetSelection();
}

}  // namespace kestro::gui
