#pragma once

#include <wx/eventfilter.h>
#include <wx/gdicmn.h>
#include <wx/window.h>

namespace kestro::gui {

// Tooltips come when the user rests the pointer on a control, never because the layout moved a
// control under a pointer that stayed where it was: after a Load the bar pushes the page down,
// and the control that slides under the pointer would show its tooltip unasked, over whatever
// stands below it (Load and Generate, at the foot of the page). After each such move the tooltips
// of `window` and everything in it are held back, and come back at the pointer's first move.
class RestingPointerTips : public wxEventFilter {
 public:
  explicit RestingPointerTips(wxWindow& window) : window_(window) {}
  ~RestingPointerTips() override;
  RestingPointerTips(const RestingPointerTips&) = delete;
  RestingPointerTips& operator=(const RestingPointerTips&) = delete;

  // The layout has just moved things: holds the tooltips until the pointer leaves where it is.
  void hold();

  int FilterEvent(wxEvent& event) override;

 private:
  void giveBack();

  wxWindow& window_;
  wxPoint restingAt_;
  bool held_ = false;
  // Whether this is among the application's event filters; it leaves them after giving back.
  bool filtering_ = false;
};

// Holds back or gives back the tooltips of `window` and everything in it, each toolkit its own way;
// a control given a tooltip while they are held may show it.
void holdTooltips(wxWindow& window, bool held);

}  // namespace kestro::gui
