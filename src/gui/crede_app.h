#pragma once

#include <wx/app.h>

namespace kestro::gui {

// Runs the main dialog once and ends the program when it closes. Nothing is saved or asked.
class CrededeApp : public wxApp {
 public:
  bool OnInit() override;
  // The exit status is 0 however the dialog was closed.
  int OnRun() override;
};

}  // namespace kestro::gui
