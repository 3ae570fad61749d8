#include "gui/startup/command_line.h"

#include <wx/cmdline.h>
#include <wx/msgout.h>

#include <cstdio>

#include "app/version.h"
#include "gui/startup/command_line_arguments.h"

namespace kestro::gui {
namespace {

// One row per option or argument: wxCmdLineParser's table, which also writes the --help text.
// clang-format off
const wxCmdLineEntryDesc commandLineOptions[] = {
  // kind              short    long       description                  value                flags
  {wxCMD_LINE_SWITCH,  "h",     "help",    "show this help and exit",   wxCMD_LINE_VAL_NONE, wxCMD_LINE_OPTION_HELP},
  {wxCMD_LINE_SWITCH,  nullptr, "version", "show the version and exit", wxCMD_LINE_VAL_NONE, 0},
  {wxCMD_LINE_PARAM,   nullptr, nullptr,   "FILE",                      wxCMD_LINE_VAL_STRING, wxCMD_LINE_PARAM_OPTIONAL},
  wxCMD_LINE_DESC_END};
// clang-format on

// The exit status of a command line that cannot be followed, as usual for terminal programs.
constexpr int usageError = 2;

// The parser reports a mistake through wx's message output, which does not exist yet before the
// application object does; this one writes to standard error while the command line is read.
class StderrMessageOutput {
 public:
  StderrMessageOutput() : previous_(wxMessageOutput::Set(&output_)) {}
  ~StderrMessageOutput() { wxMessageOutput::Set(previous_); }
  StderrMessageOutput(const StderrMessageOutput&) = delete;
  StderrMessageOutput& operator=(const StderrMessageOutput&) = delete;

 private:
  wxMessageOutputStderr output_;
  wxMessageOutput* previous_;
};

}  // namespace

std::optional<int> answerCommandLine(int argc, char** argv,
                                     std::optional<std::filesystem::path>& startFile) {
  const StderrMessageOutput errors;
  CommandLineArguments arguments(argc, argv);
  wxCmdLineParser parser(commandLineOptions, argc, arguments.forParser());
  parser.SetLogo(
      "KESTRO-HD Configuration Tool: edits the settings file of the KESTRO-HD camera.\n"
      "FILE, if given, is loaded at start-up as \"Load\" loads a file.");
  switch (parser.Parse(false)) {
    case 0:
      break;
    case -1:
      std::fputs(parser.GetUsageString().utf8_str(), stdout);
      return 0;
    default:
      std::fputs("Try 'kestro-config --help' for more information.\n", stderr);
      return usageError;
  }
  if (parser.Found("version")) {
    std::printf("kestro-config %.*s\n", static_cast<int>(app::programVersion.size()),
                app::programVersion.data());
    return 0;
  }
  if (parser.GetParamCount() == 1) {
    startFile = arguments.fileNamed(parser.GetParam(0));
  }
  return std::nullopt;
}

}  // namespace kestro::gui
