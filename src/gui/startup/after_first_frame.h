#pragma once

#include <wx/event.h>
#include <wx/window.h>

#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "gui/startup/before_input.h"

namespace kestro::gui {

// Work that a window can do without before the user sees it. Once the window has drawn its first
// frame, the steps run one per idle turn of the running event loop (never inside a yield), in the
// order given: the first frame never waits for them, and input that arrives meanwhile waits for
// one step at most. Made before the window is shown. A step the user needs sooner must be safe to
// run early too; any step left when the window closes is not run. `firstSteps`, work the user or a
// screen reader must not find missing, run together right after the first frame, ahead of any
// input (see BeforeInput).
class AfterFirstFrame {
 public:
  AfterFirstFrame(wxWindow& window, std::vector<std::function<void()>> steps,
                  std::vector<std::function<void()>> firstSteps = {});
  ~AfterFirstFrame();
  AfterFirstFrame(const AfterFirstFrame&) = delete;
  AfterFirstFrame& operator=(const AfterFirstFrame&) = delete;

 private:
  void OnPaint(wxPaintEvent& event);
  void OnIdle(wxIdleEvent& event);
  void stopListening();

  wxWindow& window_;
  std::deque<std::function<void()>> steps_;
  std::vector<std::function<void()>> firstSteps_;
  std::optional<BeforeInput> beforeInput_;
  bool drawn_ = false;
  bool listening_ = true;
};

}  // namespace kestro::gui
