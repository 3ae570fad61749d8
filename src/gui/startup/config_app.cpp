#include "gui/startup/config_app.h"

#include <wx/log.h>

#include <utility>

#include "gui/dialogs/main_dialog.h"
#include "gui/language/translations.h"
#include "gui/layouts/resources.h"
#include "gui/startup/layout_direction.h"
#include "gui/startup/theme_indicators.h"

namespace kestro::gui {

ConfigApp::ConfigApp(std::optional<std::filesystem::path> startFile)
    : startFile_(std::move(startFile)) {}

bool ConfigApp::OnInit() {
  // A toolkit complaint must never block the one window behind a message box of its own.
  delete wxLog::SetActiveTarget(new wxLogStderr);
  drawIndicatorsCheaply();
  // Before the layouts are loaded: each text is translated as its window is built.
  startTranslations();
  loadResources();
  return true;
}

int ConfigApp::OnRun() {
  MainDialog dialog;
  // Loaded from inside the window's own loop, so that its messages have the window to stand on.
  if (startFile_) {
    dialog.CallAfter([&dialog, path = *startFile_] { dialog.openFile(path); });
  }
  dialog.ShowModal();
  return 0;
}

wxLayoutDirection ConfigApp::GetLayoutDirection() const {
  return toolkitLayoutDirection();
}

}  // namespace kestro::gui
