#include "gui/dialogs/about_dialog.h"

#include <wx/stattext.h>

#include "app/version.h"

namespace kestro::gui {

AboutDialog::AboutDialog(wxWindow* parent) : ResourceDialog(parent, "about_dialog", {333, 48}) {
  // The notice names the version that the build was given, so it cannot fall behind a release.
  const wxString version =
      wxString::FromUTF8(app::programVersion.data(), app::programVersion.size());
  for (wxWindow* child : GetChildren()) {
    if (auto* notice = dynamic_cast<wxStaticText*>(child); notice != nullptr) {
      wxString text = notice->GetLabel();
      text.Replace("{version}", version);
      notice->SetLabel(text);
      growToHold(*notice);
    }
  }
}

void AboutDialog::growToHold(const wxWindow& notice) {
  // A translated notice may be longer than the English one the layout was drawn for; the box
  // grows to keep the layout's margin beside it rather than cut it off.
  const wxRect area = notice.GetRect();
  const wxSize margin = ConvertDialogToPixels(wxSize(26, 12));
  wxSize client = GetClientSize();
  client.IncTo(wxSize(area.GetRight() + 1 + margin.x, area.GetBottom() + 1 + margin.y));
  SetClientSize(client);
}

}  // namespace kestro::gui
