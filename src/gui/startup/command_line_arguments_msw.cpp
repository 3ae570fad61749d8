#include "gui/controls/file_dialogs_wx.h"
#include "gui/startup/command_line_arguments.h"

namespace kestro::gui {

// Windows hands wx the command line as UTF-16 text, which holds every file name as it is.
CommandLineArguments::CommandLineArguments(int argc, char** argv)
    : argc_(argc), argv_(argv), parserArgv_(argv, argv + argc + 1) {}

std::filesystem::path CommandLineArguments::fileNamed(const wxString& parsed) const {
  return pathFromText(parsed);
}

}  // namespace kestro::gui
