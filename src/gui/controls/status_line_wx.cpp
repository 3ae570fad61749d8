/*
 * Records the untranslated text before showing its translation, so changed_ can read both.
 */
#include "gui/controls/status_line_wx.h"

#include "gui/language/translations.h"

namespace kestro::gui {

void WxStatusLine::setText(std::string_view utf8Text) {
  said_ = utf8Text;
  text_.ChangeValue(translated(utf8Text));
  if (changed_) {
    changed_();
  }
}

}  // namespace kestro::gui
