#include "gui/dialogs/about_dialog.h"

#include <wx/aboutdlg.h>
#include <wx/intl.h>
#include <wx/sizer.h>

#include "app/version.h"
#include "gui/layouts/resources.h"

namespace kestro::gui {
namespace {

wxAboutDialogInfo aboutInfo() {
  wxAboutDialogInfo info;
  info.SetName(_("KESTRO-HD Configuration Tool"));
  // The version that the build was given, so that it cannot fall behind a release.
  info.SetVersion(wxString::FromUTF8(app::programVersion.data(), app::programVersion.size()));
  info.SetDescription(_("Settings for your KESTRO-HD camera"));
  info.SetCopyright(_("Copyright (C) 2026 the kestro-config developers"));
  constexpr int iconSize = 64;
  info.SetIcon(applicationIcons(iconSize).GetIcon(iconSize));
  return info;
}

}  // namespace

AboutDialog::AboutDialog(wxWindow* parent) {
  Create(aboutInfo(), parent);
  // wx keeps its parts a small border from the edges; the platform's dialogs keep 12 pixels.
  wxSizer* content = GetSizer();
  SetSizer(nullptr, false);
  auto* margins = new wxBoxSizer(wxVERTICAL);
  margins->Add(content, wxSizerFlags(1).Expand().Border(wxALL, FromDIP(7)));
  SetSizerAndFit(margins);
  SetTitle(_("About"));
  SetName("about");
  SetEscapeId(wxID_OK);
  CentreOnParent();
}

void AboutDialog::DoAddCustomControls() {
  // The licence is one sentence: a line of its own rather than a pane to open.
  AddText(
      _("All rights reserved: the developers have not chosen a licence for this program "
        "yet."));
}

}  // namespace kestro::gui
