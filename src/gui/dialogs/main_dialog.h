#pragma once

#include <wx/notebook.h>
#include <wx/scrolwin.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <memory>
#include <optional>

#include "app/kept_copies_history.h"
#include "app/main_commands.h"
#include "app/profile_commands.h"
#include "app/settings_pages.h"
#include "app/start_up.h"
#include "device/card_locator.h"
#include "device/device_enumeration.h"
#include "gui/controls/file_dialogs_wx.h"
#include "gui/controls/message_sink_wx.h"
#include "gui/controls/status_line_wx.h"
#include "gui/dialogs/camera_indicator.h"
#include "gui/dialogs/edit_tracking.h"
#include "gui/dialogs/notice_bar.h"
#include "gui/dialogs/resting_pointer_tips.h"
#include "gui/layouts/resource_window.h"
#include "gui/pages/advanced_page.h"
#include "gui/pages/general_page.h"
#include "gui/pages/photo_page.h"
#include "gui/pages/settings_page.h"
#include "gui/pages/video_page.h"
#include "gui/startup/after_first_frame.h"
#include "settings/settings_image.h"

namespace kestro::gui {

// The main dialog: logo, header, status line and camera indicator, the information bar when there
// is something to say, the five settings pages under their tabs, and the button bar: "Load",
// "Generate" (the default action), "Save profile...", "Apply profile...", "History..." and
// "About", with "Review changes...", "Undo", "Redo", "Revert" and "Page defaults" grouped at its
// end. It opens no larger than the screen's work area and can be made smaller down to what its
// parts need, the pages then scrolling. A settings file dropped on it is loaded.
class MainDialog : public ResourceDialog {
 public:
  MainDialog();

  // Shows the page of tab `selection`; any selection that is not a tab shows the General page.
  void onTabChanged(int selection);

  const SettingsImage& image() const { return image_; }
  CameraIndicator& cameraIndicator() { return *cameraIndicator_; }
  EditTracking& edits() { return *edits_; }
  NoticeBar& notice() { return *notice_; }
  // The part that holds the tabs, which scrolls when the window is too small for the pages.
  wxScrolledWindow& pageArea() { return pageArea_; }

  // Sizes the window to what it holds, inside the screen's work area (window_fit.h): after a part
  // grew or went, or a page's controls were built.
  void fitWindow();

  // Loads a file as "Load" does, camera check and messages included, without asking which: the
  // file named on the command line or dropped on the window.
  void openFile(const std::filesystem::path& path);

 private:
  // The steps of building the window, in the order the constructor takes them.
  void showHeader();
  void putInKeyboardOrder();
  void addPages();

  void bindEvents();
  void finishAfterFirstFrame();
  void enterShownPage();

  // The page `which`; its controls may not be built yet.
  SettingsPage& page(PageId which);
  void onLoad(wxCommandEvent& event);
  void onGenerate(wxCommandEvent& event);
  void onAbout(wxCommandEvent& event);
  void onSaveProfile(wxCommandEvent& event);
  void onApplyProfile(wxCommandEvent& event);
  // "History..." (main_dialog_history.cpp): the kept copies, loaded or restored from its dialog.
  void onHistory();
  bool loadKeptCopy(const KeptCopyEntry& kept);

  // The edits' side of the window (main_dialog_edits.cpp): the marks, the review, the guard, the
  // clock, and the notices after a Load or a save.
  void startEditTracking();
  void afterLoad();
  void afterSave(const SaveOutcome& outcome, bool settingsFile);
  // The status line is dimmed, its words kept, while the camera indicator says otherwise.
  void agreeWithIndicator();
  void onReview();
  // Undo and redo, the buttons' states following every edit, and what a reader hears of them.
  void onUndo();
  void onRedo();
  void followHistory();
  void onClose(wxCloseEvent& event);

  wxScrolledWindow& pageArea_;
  wxNotebook& tabControl_;
  wxStaticText& headerLabel_;
  wxTextCtrl& statusText_;
  WxStatusLine statusLine_;
  // Its controls are the dialog's; it goes before them, its watcher with it.
  std::unique_ptr<CameraIndicator> cameraIndicator_;
  SettingsImage image_;
  // The notebook owns the page windows; these only point at them.
  GeneralPage* generalPage_ = nullptr;
  PhotoPage* photoPage_ = nullptr;
  Video1080Page* video1080Page_ = nullptr;
  Video720Page* video720Page_ = nullptr;
  AdvancedPage* advancedPage_ = nullptr;
  // Set once the pages exist, in the constructor.
  std::optional<SettingsPages> pages_;
  WxMessageSink messages_;
  WxFileDialogs fileDialogs_;
  std::unique_ptr<DeviceEnumeration> devices_;
  std::unique_ptr<CardLocator> cards_;
  std::optional<MainCommands> commands_;
  std::optional<ProfileCommands> profileCommands_;
  std::optional<AfterFirstFrame> afterFirstFrame_;
  std::optional<NoticeBar> notice_;
  std::optional<EditTracking> edits_;
  // The file the window shows: the one last loaded or written, or the file a loaded copy replaced.
  std::optional<std::filesystem::path> shownFile_;
  // The size the window was last fitted to; a window still at it shrinks back when the bar goes.
  wxSize fitted_;
  // Each refit of a shown window moves its controls; none shows a tooltip until the pointer moves.
  RestingPointerTips restingPointerTips_{*this};
};

}  // namespace kestro::gui
