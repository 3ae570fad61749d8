#include "gui/controls/message_sink_wx.h"

#include <wx/app.h>
#include <wx/msgdlg.h>

#include "gui/language/translations.h"

namespace kestro::gui {

void WxMessageSink::showMessage(std::string_view text) {
  wxMessageBox(translated(text), wxTheApp->GetAppName(), wxOK | wxICON_EXCLAMATION, &parent_);
}

}  // namespace kestro::gui
