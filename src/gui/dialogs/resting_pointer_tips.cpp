#include "gui/dialogs/resting_pointer_tips.h"

#include <wx/utils.h>

namespace kestro::gui {

RestingPointerTips::~RestingPointerTips() {
  if (filtering_) {
    wxEvtHandler::RemoveFilter(this);
  }
}

void RestingPointerTips::hold() {
  restingAt_ = wxGetMousePosition();
  if (held_) {
    return;
  }
  held_ = true;
  holdTooltips(window_, true);
  if (!filtering_) {
    wxEvtHandler::AddFilter(this);
    filtering_ = true;
  }
}

int RestingPointerTips::FilterEvent(wxEvent& event) {
  // A move the toolkit makes up for a control that came under the pointer leaves it where it was.
  if (held_ && event.GetEventType() == wxEVT_MOTION && wxGetMousePosition() != restingAt_) {
    giveBack();
  }
  return Event_Skip;
}

void RestingPointerTips::giveBack() {
  held_ = false;
  holdTooltips(window_, false);
  // Not from inside the filters' own walk over their list.
  window_.CallAfter([this] {
    if (!held_ && filtering_) {
      wxEvtHandler::RemoveFilter(this);
      filtering_ = false;
    }
  });
}

}  // namespace kestro::gui
