#include "gui/about_dialog.h"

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
    }
  }
}

}  // namespace kestro::gui
