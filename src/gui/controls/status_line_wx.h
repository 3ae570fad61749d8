#pragma once

#include <wx/textctrl.h>

#include <functional>
#include <string>
#include <utility>

#include "interfaces/status_line.h"

namespace kestro::gui {

// The status line's text control; `changed` runs after each new text.
class WxStatusLine : public StatusLine {
 public:
  explicit WxStatusLine(wxTextCtrl& text, std::function<void()> changed = {})
      : text_(text), changed_(std::move(changed)) {}

  void setText(std::string_view utf8Text) override;
  // The text last set, untranslated.
  const std::string& said() const { return said_; }

 private:
  wxTextCtrl& text_;
  std::function<void()> changed_;
  std::string said_;
};

}  // namespace kestro::gui
