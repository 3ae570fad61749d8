#pragma once

#include <wx/gdicmn.h>
#include <wx/hyperlink.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/window.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "camera/camera_state.h"
#include "camera/camera_watcher.h"
#include "device/card_ejector.h"

namespace kestro::gui {

// Right of the status line: whether the camera is plugged in, and where its card is mounted, as a
// coloured dot and a text on the dialog; when the card holds the settings file, a link under the
// text loads it in one click, and while the card is mounted an "Eject" link beside it ejects it
// (on a thread of its own; a refusal is a message box with the reason), after which the indicator
// says that the camera is safe to unplug until it goes. A CameraWatcher looks on a thread of its
// own once watching starts, and the indicator changes on the window's thread when what it sees
// changes. A screen reader hears each change of the text. Making it costs two empty controls:
// nothing is looked at or drawn before watching starts. The controls are the dialog's own children,
// not a panel's, since a panel with nothing focusable in it takes the keyboard focus itself.
class CameraIndicator {
 public:
  using LoadFile = std::function<void(const std::filesystem::path&)>;
  // Ejects the card of the camera with this instance ID; called off the window's thread.
  using EjectCard = std::function<EjectOutcome(std::string_view instanceId)>;

  // Stands at the end of `row`, the status line's row, right of `statusLine`. The link hands the
  // card's settings file to `loadFile`; "Eject" calls `ejectCard`; `resized` runs after the
  // indicator's size changed.
  CameraIndicator(wxWindow& dialog, wxSizer& row, wxWindow& statusLine, LoadFile loadFile,
                  std::function<void()> resized, EjectCard ejectCard = systemEjectCard());
  // Stops the watcher before the controls go, so that no report can reach them once gone.
  ~CameraIndicator();
  CameraIndicator(const CameraIndicator&) = delete;
  CameraIndicator& operator=(const CameraIndicator&) = delete;

  // Starts looking: once the window is up, so that the first frame never waits for it.
  void startWatching(CameraWatcher::Look look = systemCameraLook());

  // Shows `state`; the watcher's reports come here.
  void show(const CameraState& state);

  // A file was just written to `file`: on the card shown, the eject link asks to eject it now.
  void written(const std::filesystem::path& file);

  static EjectCard systemEjectCard();

  // The settings file on the camera's card, as the last look found it.
  std::optional<std::filesystem::path> cardSettingsFile() const;
  // Whether the camera was seen at the last look; nothing before the first.
  std::optional<bool> cameraSeen() const { return seen_; }
  // What the indicator says, on one line, as a screen reader reads it.
  const wxString& text() const { return text_; }
  // Where it stands on the dialog, and its text's control.
  wxRect area() const;
  wxStaticText& label() { return label_; }
  // The link that loads the card's settings file; null until a card first held one.
  wxHyperlinkCtrl* loadLink() { return loadLink_; }
  // The link that ejects the card; null until a card was first mounted.
  wxHyperlinkCtrl* ejectLink() { return ejectLink_; }

 private:
  // Shows the link to `file`, or hides it without one.
  void offerToLoad(const std::optional<std::filesystem::path>& file);
  // Shows what `state_` and the eject say; `changed` when something other than a look changed.
  void display(bool changed);
  // Shows the eject link while the card is mounted, as a question after a write to the card.
  void offerToEject(bool cardMounted);
  void startEject();
  void ejected(const EjectOutcome& outcome);
  wxWindow& dialog_;
  wxWindow& statusLine_;
  wxStaticBitmap& icon_;
  wxStaticText& label_;
  // The dot beside the text, and under the text the row of links.
  wxBoxSizer& box_;
  wxBoxSizer& links_;
  wxString text_;
  std::optional<bool> seen_;
  LoadFile loadFile_;
  std::function<void()> resized_;
  // Made on first need: most starts never see the camera's card.
  wxHyperlinkCtrl* loadLink_ = nullptr;
  std::optional<std::filesystem::path> fileOnCard_;
  EjectCard ejectCard_;
  wxHyperlinkCtrl* ejectLink_ = nullptr;
  // What was shown last: the camera's instance ID and its card's folder.
  CameraState state_;
  std::optional<std::filesystem::path> cardFolder_;
  // A file was written to the card shown, and it has not been ejected since.
  bool writtenToCard_ = false;
  // The card was ejected and the camera has not gone since.
  bool safeToUnplug_ = false;
  std::thread ejecting_;
  std::unique_ptr<CameraWatcher> watcher_;
};

}  // namespace kestro::gui
