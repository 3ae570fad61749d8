#pragma once

#include <wx/app.h>

#include <optional>

namespace kestro::gui {

// Runs the main dialog once and ends the program when it closes. Nothing is saved or asked.
class CrededeApp : public wxApp {
 public:
  bool OnInit() override;
  // The exit status is 0 however the dialog was closed.
  int OnRun() override;
};

// Answers what the command line asks for on the terminal: --help and --version on standard
// output, a mistake on standard error. Returns the exit status when it has answered, and nothing
// when the window is to open.
std::optional<int> answerCommandLine(int argc, char** argv);

}  // namespace kestro::gui
