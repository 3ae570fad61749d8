#include "gui/crede_app.h"

#include <wx/log.h>

#include "gui/crede_dlg.h"
#include "gui/resources.h"

namespace kestro::gui {

// The program takes no command line, so the base class's option parsing is left out.
bool CrededeApp::OnInit() {
  // A toolkit complaint must never block the one window behind a message box of its own.
  delete wxLog::SetActiveTarget(new wxLogStderr);
  loadResources();
  return true;
}

int CrededeApp::OnRun() {
  CrededeDlg dialog;
  dialog.ShowModal();
  return 0;
}

}  // namespace kestro::gui
