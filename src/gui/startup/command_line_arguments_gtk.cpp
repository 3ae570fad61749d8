#include <string_view>

#include "files/escaped_text.h"
#include "gui/startup/command_line_arguments.h"

namespace kestro::gui {

// wx reads the arguments in the locale's character set and drops or changes a name that is not
// text in it; the parser gets them as text that shows every byte, the file keeps its own bytes.
CommandLineArguments::CommandLineArguments(int argc, char** argv) : argc_(argc), argv_(argv) {
  shown_.assign(argv, argv + argc);
  for (std::string& argument : shown_) {
    argument = escapedText(argument);
    parserArgv_.push_back(argument.data());
  }
  parserArgv_.push_back(nullptr);
}

// Found as the parser finds it: the first argument that is no option, or any after "--".
std::filesystem::path CommandLineArguments::fileNamed(const wxString&) const {
  bool options = true;
  for (int i = 1; i < argc_; ++i) {
    const std::string_view argument = argv_[i];
    if (options && argument == "--") {
      options = false;
    } else if (!options || argument.size() < 2 || argument.front() != '-') {
      return std::string(argument);
    }
  }
  return {};
}

}  // namespace kestro::gui
