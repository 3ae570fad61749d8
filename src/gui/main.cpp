#include <wx/init.h>

#include <clocale>
#include <utility>

#include "gui/startup/command_line.h"
#include "gui/startup/config_app.h"
#include "gui/startup/opengl_probe.h"

// The command line is answered before wxWidgets starts the toolkit, which needs a display: --help
// and --version must work in a terminal without one.
int main(int argc, char** argv) {
  // The parser reads the arguments in the user's character set, as GTK will later.
  std::setlocale(LC_ALL, "");
  std::optional<std::filesystem::path> startFile;
  if (const std::optional<int> status = kestro::gui::answerCommandLine(argc, argv, startFile)) {
    return *status;
  }
  kestro::gui::skipOpenGlProbe();
  // wxEntry takes an application object made beforehand, so the file can be handed to it.
  wxApp::SetInstance(new kestro::gui::ConfigApp(std::move(startFile)));
  // The toolkit gets the program's name alone: the command line is answered above, and wx would
  // stop at a file name that is not text in the locale with a warning box of its own.
  int toolkitArgc = 1;
  char* toolkitArgv[] = {argv[0], nullptr};
  return wxEntry(toolkitArgc, toolkitArgv);
}

wxIMPLEMENT_APP_NO_MAIN(kestro::gui::ConfigApp);
