/*
 * Shows UTF-8 text in a modal warning box over `parent_`, returning once it is dismissed.
 */
#include "gui/message_sink_wx.h"

#include <wx/app.h>
#include <wx/msgdlg.h>

namespace kestro::gui {

void WxMessageSink::showMessage(std::string_view text) {
  wxMessageBox(wxString::FromUTF8(text.data(), text.size()), wxTheApp->GetAppName(),
               wxOK | wxICON_EXCLAMATION, &parent_);
}

}  // namespace kestro::gui
