#pragma once

#include <wx/window.h>

#include "interfaces/message_sink.h"

namespace kestro::gui {

// A modal message box over `parent` with an OK button and a warning icon, captioned with the
// application's name: the text's first line is the headline, the rest the detail under it.
class WxMessageSink : public MessageSink {
 public:
  explicit WxMessageSink(wxWindow& parent) : parent_(parent) {}

  void showMessage(std::string_view text) override;

 private:
  wxWindow& parent_;
};

}  // namespace kestro::gui
