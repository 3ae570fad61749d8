#pragma once

#include <wx/panel.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include <memory>

#include "app/camera_state.h"
#include "app/camera_watcher.h"

namespace kestro::gui {

// Beside the status line: whether the camera is plugged in, and where its card is mounted. A
// CameraWatcher looks on a thread of its own once watching starts, and the indicator changes on
// the window's thread when what it sees changes. A screen reader hears each change. Making it
// costs two empty controls: nothing is looked at or drawn before watching starts.
class CameraIndicator : public wxPanel {
 public:
  // Fills the room right of `statusLine` up to the dialog's margin, as high as the line.
  CameraIndicator(wxWindow& dialog, const wxWindow& statusLine);
  // Stops the watcher before the window goes, so that no report can reach a window that is gone.
  ~CameraIndicator() override;

  // Starts looking: once the window is up, so that the first frame never waits for it.
  void startWatching(CameraWatcher::Look look = systemCameraLook());

  // Shows `state`; the watcher's reports come here.
  void show(const CameraState& state);

  // What the indicator says, on one line, as a screen reader reads it.
  const wxString& text() const { return text_; }

 private:
  wxStaticBitmap& icon_;
  wxStaticText& label_;
  wxString text_;
  std::unique_ptr<CameraWatcher> watcher_;
};

}  // namespace kestro::gui
