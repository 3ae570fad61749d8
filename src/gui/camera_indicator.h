#pragma once

#include <wx/gdicmn.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/window.h>

#include <memory>

#include "app/camera_state.h"
#include "app/camera_watcher.h"

namespace kestro::gui {

// Beside the status line: whether the camera is plugged in, and where its card is mounted, as a
// coloured dot and a text on the dialog. A CameraWatcher looks on a thread of its own once
// watching starts, and the indicator changes on the window's thread when what it sees changes. A
// screen reader hears each change of the text. Making it costs two empty controls: nothing is
// looked at or drawn before watching starts. The controls are the dialog's own children, not a
// panel's, since a panel with nothing focusable in it takes the keyboard focus itself.
class CameraIndicator {
 public:
  // Fills the room right of `statusLine` up to the dialog's margin, as high as the line.
  CameraIndicator(wxWindow& dialog, const wxWindow& statusLine);
  // Stops the watcher before the controls go, so that no report can reach them once gone.
  ~CameraIndicator();
  CameraIndicator(const CameraIndicator&) = delete;
  CameraIndicator& operator=(const CameraIndicator&) = delete;

  // Starts looking: once the window is up, so that the first frame never waits for it.
  void startWatching(CameraWatcher::Look look = systemCameraLook());

  // Shows `state`; the watcher's reports come here.
  void show(const CameraState& state);

  // What the indicator says, on one line, as a screen reader reads it.
  const wxString& text() const { return text_; }
  // Where it stands on the dialog, and its text's control.
  const wxRect& area() const { return area_; }
  wxStaticText& label() { return label_; }

 private:
  wxRect area_;
  wxStaticBitmap& icon_;
  wxStaticText& label_;
  wxString text_;
  std::unique_ptr<CameraWatcher> watcher_;
};

}  // namespace kestro::gui
