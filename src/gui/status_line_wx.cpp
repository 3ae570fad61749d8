/*
 * Replaces the whole text with ChangeValue, which, unlike SetValue, sends no text event.
 */
#include "gui/status_line_wx.h"

namespace kestro::gui {

void WxStatusLine::setText(std::string_view utf8Text) {
  text_.ChangeValue(wxString::FromUTF8(utf8Text.data(), utf8Text.size()));
}

}  // namespace kestro::gui
