#pragma once

#include <wx/string.h>

#include <filesystem>
#include <string>
#include <vector>

namespace kestro::gui {

// The program's arguments as this system hands them over: what wx's parser reads, and the file
// a parsed FILE argument names.
class CommandLineArguments {
 public:
  CommandLineArguments(int argc, char** argv);

  // The arguments for wxCmdLineParser, as many as it was given.
  char** forParser() { return parserArgv_.data(); }

  // The file named by `parsed`, the FILE argument as the parser took it.
  std::filesystem::path fileNamed(const wxString& parsed) const;

 private:
  int argc_;
  char** argv_;
  std::vector<std::string> shown_;
  std::vector<char*> parserArgv_;
};

}  // namespace kestro::gui
