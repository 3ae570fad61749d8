#pragma once

#include <filesystem>
#include <optional>

namespace kestro::gui {

// Answers what the command line asks for on the terminal: --help and --version on standard
// output, a mistake on standard error. Returns the exit status when it has answered, and nothing
// when the window is to open; `startFile` then holds the settings file named, if any.
std::optional<int> answerCommandLine(int argc, char** argv,
                                     std::optional<std::filesystem::path>& startFile);

}  // namespace kestro::gui
