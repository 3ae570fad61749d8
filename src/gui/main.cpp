#include <wx/init.h>

#include <clocale>

#include "gui/crede_app.h"

// The command line is answered before wxWidgets starts the toolkit, which needs a display: --help
// and --version must work in a terminal without one.
int main(int argc, char** argv) {
  // The parser reads the arguments in the user's character set, as GTK will later.
  std::setlocale(LC_ALL, "");
  if (const std::optional<int> status = kestro::gui::answerCommandLine(argc, argv)) {
    return *status;
  }
  return wxEntry(argc, argv);
}

wxIMPLEMENT_APP_NO_MAIN(kestro::gui::CrededeApp);
