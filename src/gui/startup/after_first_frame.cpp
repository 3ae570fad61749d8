#include "gui/startup/after_first_frame.h"

#include <wx/evtloop.h>

#include <utility>

namespace kestro::gui {

AfterFirstFrame::AfterFirstFrame(wxWindow& window, std::vector<std::function<void()>> steps,
                                 std::vector<std::function<void()>> firstSteps)
    : window_(window),
      steps_(std::make_move_iterator(steps.begin()), std::make_move_iterator(steps.end())),
      firstSteps_(std::move(firstSteps)) {
  window_.Bind(wxEVT_PAINT, &AfterFirstFrame::OnPaint, this);
  window_.Bind(wxEVT_IDLE, &AfterFirstFrame::OnIdle, this);
}

AfterFirstFrame::~AfterFirstFrame() {
  stopListening();
}

// The window's own paint comes first in the frame that draws it and its controls; idle time comes
// only once that whole frame is done.
void AfterFirstFrame::OnPaint(wxPaintEvent& event) {
  drawn_ = true;
  window_.Unbind(wxEVT_PAINT, &AfterFirstFrame::OnPaint, this);
  if (!firstSteps_.empty()) {
    beforeInput_.emplace([this] {
      for (const std::function<void()>& step : firstSteps_) {
        step();
      }
      firstSteps_.clear();
    });
  }
  event.Skip();
}

// Only the event loop's own idle turns count: a yield in the middle of some other work is no
// time to start more.
void AfterFirstFrame::OnIdle(wxIdleEvent& event) {
  event.Skip();
  const wxEventLoopBase* loop = wxEventLoopBase::GetActive();
  if (!drawn_ || loop == nullptr || loop->IsYielding()) {
    return;
  }
  if (!steps_.empty()) {
    const std::function<void()> step = std::move(steps_.front());
    steps_.pop_front();
    step();
  }
  if (steps_.empty()) {
    stopListening();
  } else {
    event.RequestMore();
  }
}

void AfterFirstFrame::stopListening() {
  if (listening_) {
    listening_ = false;
    if (!drawn_) {
      window_.Unbind(wxEVT_PAINT, &AfterFirstFrame::OnPaint, this);
    }
    window_.Unbind(wxEVT_IDLE, &AfterFirstFrame::OnIdle, this);
  }
}

}  // namespace kestro::gui
