#include "gui/config_app.h"

#include <wx/log.h>

#include <utility>

#include "gui/layout_direction.h"
#include "gui/main_dialog.h"
#include "gui/resources.h"
#include "gui/theme_indicators.h"
#include "gui/translations.h"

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
