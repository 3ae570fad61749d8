// Measures, in a real window, how long the first switch to each tab takes: from a real mouse
// click on the tab (through the X server) to the end of the first paint of the page it shows.
// Prints one line: for tabs 1 to 4 in that order, the milliseconds of wall time, then the
// milliseconds of CPU time the program spent in the same span (which a busy machine inflates far
// less than wall time).
#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/notebook.h>
#include <wx/uiaction.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <optional>
#include <thread>
#include <utility>

#include "gui/controls/control_ids.h"
#include "gui/dialogs/main_dialog.h"
#include "gui/layouts/resource_window.h"
#include "gui/layouts/resources.h"
#include "gui/startup/theme_indicators.h"

namespace {

using Clock = std::chrono::steady_clock;

double cpuMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

class BenchApp : public wxApp {
 public:
  bool OnInit() override { return true; }
};

// Runs the event loop's work as the tool's own loop does, its idle turns included.
void pumpUntil(const std::function<bool()>& done) {
  const auto deadline = Clock::now() + std::chrono::seconds(10);
  wxGUIEventLoop loop;
  const wxEventLoopActivator running(&loop);
  while (!done() && Clock::now() < deadline) {
    wxTheApp->ProcessPendingEvents();
    wxYield();
    wxTheApp->ProcessIdle();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

// A point inside the tab's own label area, found by asking the notebook, in screen coordinates.
std::optional<wxPoint> tabCentre(wxNotebook& tabs, int tab) {
  const int tabRowHeight = tabs.GetSize().y - tabs.GetPage(0)->GetSize().y;
  int left = -1;
  int right = -1;
  const int y = tabRowHeight / 2;
  for (int x = 0; x < tabs.GetSize().x; ++x) {
    if (tabs.HitTest(wxPoint(x, y)) == tab) {
      left = left < 0 ? x : left;
      right = x;
    }
  }
  if (left < 0) {
    return std::nullopt;
  }
  return tabs.ClientToScreen(wxPoint((left + right) / 2, y));
}

// Milliseconds of wall time and of CPU time from the click on `tab` until its page has been
// painted and the toolkit is idle again, that is until the frame that shows the page is finished.
std::optional<std::pair<double, double>> firstSwitch(wxNotebook& tabs, int tab) {
  const std::optional<wxPoint> where = tabCentre(tabs, tab);
  if (!where) {
    return std::nullopt;
  }
  wxUIActionSimulator input;
  input.MouseMove(*where);
  pumpUntil([] { return true; });

  bool painted = false;
  bool idleAfterPaint = false;
  wxWindow& page = *tabs.GetPage(static_cast<size_t>(tab));
  const auto onPaint = [&painted](wxPaintEvent& event) {
    painted = true;
    event.Skip();
  };
  const auto onIdle = [&painted, &idleAfterPaint](wxIdleEvent& event) {
    idleAfterPaint = idleAfterPaint || painted;
    event.Skip();
  };
  page.Bind(wxEVT_PAINT, onPaint);
  wxTheApp->Bind(wxEVT_IDLE, onIdle);
  const Clock::time_point start = Clock::now();
  const double cpuStart = cpuMilliseconds();
  input.MouseClick();
  pumpUntil([&idleAfterPaint] { return idleAfterPaint; });
  const double milliseconds =
      std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  const double cpu = cpuMilliseconds() - cpuStart;
  page.Unbind(wxEVT_PAINT, onPaint);
  wxTheApp->Unbind(wxEVT_IDLE, onIdle);
  if (!idleAfterPaint || tabs.GetSelection() != tab) {
    return std::nullopt;
  }
  return std::pair{milliseconds, cpu};
}

}  // namespace

int main(int argc, char** argv) {
  wxApp::SetInstance(new BenchApp);
  if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) {
    std::fprintf(stderr, "first_tab_switch: cannot start wx: is there a display?\n");
    return 1;
  }
  delete wxLog::SetActiveTarget(new wxLogStderr);
  kestro::gui::drawIndicatorsCheaply();
  kestro::gui::loadResources();
  int status = 0;
  {
    kestro::gui::MainDialog dialog;
    dialog.Move(0, 0);
    dialog.Show();
    pumpUntil([&dialog] { return dialog.IsShownOnScreen(); });
    // Let the window settle as a user's would before the first click.
    const auto settled = Clock::now() + std::chrono::milliseconds(300);
    pumpUntil([&settled] { return Clock::now() >= settled; });

    auto& tabs =
        kestro::gui::controlById<wxNotebook>(dialog, kestro::gui::main_dialog_ids::tabControl);
    std::array<std::pair<double, double>, 4> times{};
    for (int tab = 1; tab <= 4 && status == 0; ++tab) {
      const std::optional<std::pair<double, double>> time = firstSwitch(tabs, tab);
      if (!time) {
        std::fprintf(stderr, "first_tab_switch: tab %d did not show\n", tab);
        status = 1;
      } else {
        times[static_cast<size_t>(tab - 1)] = *time;
      }
    }
    if (status == 0) {
      std::printf("%.1f %.1f %.1f %.1f %.1f %.1f %.1f %.1f\n", times[0].first, times[1].first,
                  times[2].first, times[3].first, times[0].second, times[1].second, times[2].second,
                  times[3].second);
    }
    dialog.Destroy();
    wxTheApp->ProcessPendingEvents();
  }
  wxTheApp->OnExit();
  wxEntryCleanup();
  return status;
}
