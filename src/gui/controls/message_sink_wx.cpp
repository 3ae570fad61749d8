#include "gui/controls/message_sink_wx.h"

#include <wx/app.h>
#include <wx/msgdlg.h>

#include "gui/language/translations.h"

namespace kestro::gui {

void WxMessageSink::showMessage(std::string_view text) {
  // The first line is the headline; what follows it (why no camera was found, say) is the detail,
  // shown under it in the toolkit's smaller type.
  const wxString whole = translated(text);
  wxMessageDialog box(&parent_, whole.BeforeFirst('\n'), wxTheApp->GetAppName(),
                      wxOK | wxICON_EXCLAMATION);
  if (whole.Contains('\n')) {
    box.SetExtendedMessage(whole.AfterFirst('\n'));
  }
  box.ShowModal();
}

}  // namespace kestro::gui
