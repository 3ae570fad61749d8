// The reference the tool's start-up is measured against: a bare dialog with one button, built
// against the same wxWidgets and run the same way.
#include <wx/app.h>
#include <wx/button.h>
#include <wx/dialog.h>

class BareApp : public wxApp {
 public:
  bool OnInit() override { return true; }
  int OnRun() override {
    wxDialog dialog(nullptr, wxID_ANY, "Bare dialog");
    new wxButton(&dialog, wxID_ANY, "Button");
    dialog.ShowModal();
    return 0;
  }
};

wxIMPLEMENT_APP(BareApp);
