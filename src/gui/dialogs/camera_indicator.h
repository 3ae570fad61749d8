#pragma once

#include <wx/gdicmn.h>
#include <wx/hyperlink.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/window.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "camera/camera_state.h"
#include "camera/camera_watcher.h"

namespace kestro::gui {

// Beside the status line: whether the camera is plugged in, and where its card is mounted, as a
// coloured dot and a text on the dialog; when the card holds the settings file, a link under the
// text loads it in one click. A CameraWatcher looks on a thread of its own once
// watching starts, and the indicator changes on the window's thread when what it sees changes. A
// screen reader hears each change of the text. Making it costs two empty controls: nothing is
// looked at or drawn before watching starts. The controls are the dialog's own children, not a
// panel's, since a panel with nothing focusable in it takes the keyboard focus itself.
class CameraIndicator {
 public:
  using LoadFile = std::function<void(const std::filesystem::path&)>;

  // Fills the room right of `statusLine` up to the dialog's margin, as high as the line. The link
  // hands the card's settings file to `loadFile`.
  CameraIndicator(wxWindow& dialog, wxWindow& statusLine, LoadFile loadFile);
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
  // The link that loads the card's settings file; null until a card first held one.
  wxHyperlinkCtrl* loadLink() { return loadLink_; }

 private:
  // Shows the link to `file`, or hides it without one.
  void offerToLoad(const std::optional<std::filesystem::path>& file);
  // Stands the text, and the link when it shows, in the middle of the indicator's height.
  void placeText();

  wxRect area_;
  wxWindow& dialog_;
  wxWindow& statusLine_;
  wxStaticBitmap& icon_;
  wxStaticText& label_;
  wxString text_;
  LoadFile loadFile_;
  // Made on first need: most starts never see the camera's card.
  wxHyperlinkCtrl* loadLink_ = nullptr;
  std::optional<std::filesystem::path> fileOnCard_;
  std::unique_ptr<CameraWatcher> watcher_;
};

}  // namespace kestro::gui
