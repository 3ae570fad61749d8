/*
 * Parses the command line and hands it to one command function. Each subcommand binds its options
 * to local variables of main; after the parse, the chain of parsed() tests finds the one that was
 * given and passes those variables on. Empty file names are refused before any command runs,
 * because further down an empty path means "not given". The command's status becomes the exit
 * status unless standard output failed.
 */
#include <CLI/CLI.hpp>
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/version.h"
#include "cli/eject_commands.h"
#include "cli/settings_commands.h"
#include "files/escaped_text.h"

namespace {

// The help text ends with this, line breaks included. The exit codes it lists are a promise to
// scripts and have to stay in step with ExitStatus and with what the commands return.
constexpr const char* footer =
    R"(The terminal tool works on settings files wherever they are, for example on a
card in a card reader: unlike the window it does not ask for the camera to be
plugged in. Scripts that want the camera present can ask first:
  kestro-settings camera && kestro-settings apply profile.json /media/card/DIRUVAVER.bin

Exit status: 0 done; 1 a file could not be read or written (diff: the files
differ; camera: no camera plugged in; eject: the card was not ejected); 2 a wrong command line, setting, value or
profile, or (diff) a file that could not be read, and nothing was written.)";

// An empty argument names no file; taken for "not given", an empty -o would write over FILE.
std::string refuseEmptyPath(const std::string& value) {
  // CLI11 takes an empty result as "valid" and any other text as the error message, so the empty
  // string here means the name was accepted.
  return value.empty() ? "a file name cannot be empty" : "";
}

// The parser takes "--output=" with nothing after the sign for "--output" without its value, and
// the next argument for the value: an empty $OUT in --output="$OUT" would write over that.
bool emptyOutputOption(int argc, char** argv) {
  // Only the exact text counts, so --output=x.bin passes. In `set FILE --output=
  // video1080.audio=OFF` the parser would take the assignment as the output file. The search ends
  // at a bare "--", since what follows it is positional and may look like an option.
  for (int i = 1; i < argc && std::string_view(argv[i]) != "--"; ++i) {
    if (std::string_view(argv[i]) == "--output=") {
      return true;
    }
  }
  return false;
}

// The parser's own messages repeat what was typed, which may hold escape sequences that would
// drive the terminal: they are shown escaped, as file names are.
std::string escapedFailure(const CLI::App* app, const CLI::Error& error) {
  // CLI11's simple message is the error text followed by a line end and a hint about --help. Only
  // the error text is escaped: if it has 30 characters, substr(30) keeps the rest with its line
  // end intact. The min keeps substr from throwing should the message be shorter than the error
  // text.
  const std::string what = error.what();
  const std::string message = CLI::FailureMessage::simple(app, error);
  return kestro::escapedText(what) + message.substr(std::min(what.size(), message.size()));
}

}  // namespace

int main(int argc, char** argv) {
  using kestro::cli::ExitStatus;
  namespace fs = std::filesystem;

  CLI::App app(
      "Shows and changes KESTRO-HD camera settings files (DIRUVAVER.bin) from the "
      "terminal, with the same rules as the kestro-config window.",
      "kestro-settings");
  app.set_version_flag("--version",
                       std::string("kestro-settings ") + std::string(kestro::app::programVersion));
  // Exactly one subcommand may be given. That is what lets several of them share `file` and `json`
  // below: only the options of the one parsed write to them.
  app.require_subcommand(1);
  app.footer(footer);
  app.failure_message(escapedFailure);
  const CLI::Validator path(refuseEmptyPath, "");

  std::string file;
  std::string second;
  std::string output;
  std::string profile;
  bool json = false;
  bool eject = false;
  std::vector<std::string> assignments;
  std::vector<std::string> files;

  CLI::App* show = app.add_subcommand("show", "Every setting of FILE: key, label and code.");
  show->add_option("FILE", file, "The settings file")->required()->check(path);
  show->add_flag("--json", json, "Print one JSON document");

  CLI::App* set = app.add_subcommand("set", "Change settings by key and label; write the file.");
  set->footer(
      "A value is the label the window shows (case does not matter) or a code such as #3.\n"
      "general.clock takes a local date and time such as 2026-12-16T14:30:00, or now.\n"
      "The keys and labels of a file: kestro-settings show FILE. The bytes written are\n"
      "those that Load, the same clicks and Generate write in the window.");
  set->add_option("FILE", file, "The settings file")->required()->check(path);
  // Not required: without any assignment the file is still loaded and written again, with no
  // changes.
  set->add_option("KEY=VALUE", assignments, "The changes, e.g. video1080.audio=OFF");
  set->add_option("-o,--output", output,
                  "Write to OUT instead of replacing FILE; an existing OUT is replaced")
      ->check(path);

  CLI::App* diff = app.add_subcommand("diff", "The settings that differ between A and B.");
  diff->add_option("A", file, "The first settings file")->required()->check(path);
  diff->add_option("B", second, "The second settings file")->required()->check(path);

  CLI::App* exportCommand =
      app.add_subcommand("export", "Print every setting of FILE as a profile (JSON).");
  exportCommand->add_option("FILE", file, "The settings file")->required()->check(path);

  CLI::App* apply = app.add_subcommand("apply", "Put the settings of PROFILE on each FILE.");
  apply->footer(
      "A profile is a JSON object of key and label and may name only some settings; the\n"
      "rest of each file stays its own. \"general.clock\": \"now\" sets each file's clock as\n"
      "it is written. One line per file; a file that fails is left as it was, the others\n"
      "are still written, and the exit status is then 1.");
  apply->add_option("PROFILE", profile, "The profile (from export, or written by hand)")
      ->required()
      ->check(path);
  // Positionals fill in the order they are added, so the first argument is PROFILE and the
  // remaining ones go to FILE. The check runs on each of them.
  apply->add_option("FILE", files, "The settings files")->required()->check(path);
  apply->add_flag("--eject", eject,
                  "Once every file is written, eject each card written to (as eject does)");
  apply->add_flag("--json", json, "Print one JSON document");

  CLI::App* camera = app.add_subcommand(
      "camera",
      "Is the camera plugged in over USB? Exit status 0 or 1. Also where its card is mounted "
      "and the settings file on it.");
  camera->add_flag("--json", json, "Print one JSON document");

  CLI::App* ejectCommand = app.add_subcommand(
      "eject",
      "Unmount the camera's card, or the card holding MOUNT-OR-FILE, and switch its device off "
      "where the system can, so that it is safe to unplug.");
  // Optional: left out, `file` stays empty and ejectCommand takes the connected camera's card. The
  // check matters here, as an empty shell variable in quotes would otherwise choose that card too.
  ejectCommand->add_option("MOUNT-OR-FILE", file, "A card's mount folder or a file on it")
      ->check(path);
  ejectCommand->add_flag("--json", json, "Print one JSON document");

  // Has to come before the parse, which would already have consumed the next argument.
  if (emptyOutputOption(argc, argv)) {
    std::cerr << "--output: a file name cannot be empty\nRun with --help for more information.\n";
    return ExitStatus::badInput;
  }
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // --help and --version also arrive as exceptions, with code 0; exit prints their text or the
    // error. CLI11 numbers its errors from 100 up, so every code but 0 is turned into badInput,
    // the status the help text promises.
    const int status = app.exit(error);
    return status == 0 ? ExitStatus::success : ExitStatus::badInput;
  }

  int status = ExitStatus::success;
  if (show->parsed()) {
    status = kestro::cli::showCommand(file, json, std::cout, std::cerr);
  } else if (set->parsed()) {
    status = kestro::cli::setCommand(file, assignments, output, std::cout, std::cerr);
  } else if (diff->parsed()) {
    status = kestro::cli::diffCommand(file, second, std::cout, std::cerr);
  } else if (exportCommand->parsed()) {
    status = kestro::cli::exportCommand(file, std::cout, std::cerr);
  } else if (apply->parsed()) {
    const std::vector<fs::path> paths(files.begin(), files.end());
    status = kestro::cli::applyCommand(profile, paths, eject, json, std::cout, std::cerr);
  } else if (camera->parsed()) {
    status = kestro::cli::cameraCommand(json, std::cout, std::cerr);
  } else if (ejectCommand->parsed()) {
    status = kestro::cli::ejectCommand(file, json, std::cout, std::cerr);
  }
  // A result that did not reach its reader (a full disk behind "> profile.json") is a failure.
  std::cout.flush();
  // The flush comes first because buffered text can fail only when it is really written. A failure
  // here replaces the command's own status.
  if (!std::cout) {
    std::cerr << "kestro-settings: the output could not be written\n";
    return ExitStatus::failure;
  }
  return status;
}
