/*
 * Starts wx by hand around the whole test run, as the tests turn events themselves instead of
 * entering wx's main loop; resources are loaded once, before the first test.
 */
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>

#include "gui/layouts/resources.h"
#include "gui/startup/theme_indicators.h"

namespace {

class GuiTestApp : public wxApp {
 public:
  bool OnInit() override { return true; }
};

// A failed wx assertion would open a modal box and hang a headless run; make it a test failure.
void failOnAssert(const wxString& file, int line, const wxString& function, const wxString& cond,
                  const wxString& message) {
  ADD_FAILURE() << "wx assertion at " << file << ":" << line << " in " << function << ": " << cond
                << " " << message;
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // Must come before wxEntryStart, which uses the instance already set, and wxEntryCleanup deletes
  // it.
  wxApp::SetInstance(new GuiTestApp);
  if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) {
    std::fprintf(stderr, "Cannot start wx: is there a display?\n");
    return 1;
  }
  // SetActiveTarget hands back the previous target, now the caller's to delete.
  delete wxLog::SetActiveTarget(new wxLogStderr);
  wxSetAssertHandler(failOnAssert);
  kestro::gui::drawIndicatorsCheaply();
  kestro::gui::loadResources();
  const int result = RUN_ALL_TESTS();
  wxTheApp->OnExit();
  wxEntryCleanup();
  return result;
}
