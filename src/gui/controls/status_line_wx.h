#pragma once

#include <wx/textctrl.h>

#include "interfaces/status_line.h"

namespace kestro::gui {

class WxStatusLine : public StatusLine {
 public:
  explicit WxStatusLine(wxTextCtrl& text) : text_(text) {}

  void setText(std::string_view utf8Text) override;

 private:
  wxTextCtrl& text_;
};

}  // namespace kestro::gui
