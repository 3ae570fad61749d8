#include "gui/dialogs/main_dialog.h"

#include <wx/button.h>
#include <wx/dnd.h>
#include <wx/radiobut.h>
#include <wx/settings.h>
#include <wx/statbmp.h>
#include <wx/translation.h>
#include <wx/xrc/xmlres.h>

#include <array>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "app/start_up.h"
#include "app/version.h"
#include "device/camera_ids.h"
#include "device/device_enumeration.h"
#include "gui/accessibility/accessible_layout.h"
#include "gui/accessibility/readable_status_line.h"
#include "gui/accessibility/reading_order.h"
#include "gui/controls/control_ids.h"
#include "gui/dialogs/about_dialog.h"
#include "gui/dialogs/button_bar_rows.h"
#include "gui/dialogs/tab_strip.h"
#include "gui/dialogs/window_fit.h"
#include "gui/layouts/resources.h"

namespace kestro::gui {
namespace {

namespace ids = main_dialog_ids;

wxTextCtrl& statusLineText(wxWindow& dialog) {
  auto& text = controlById<wxTextCtrl>(dialog, ids::statusLine);
  makeStatusLineReadable(text);
  return text;
}

// A single file dropped on the window is loaded once the drop is over, so that the camera check's
// message, if any, does not stall the dragging program. Several files at once are refused.
class SettingsFileDrop : public wxFileDropTarget {
 public:
  explicit SettingsFileDrop(MainDialog& dialog) : dialog_(dialog) {}

  bool OnDropFiles(wxCoord, wxCoord, const wxArrayString& names) override {
    if (names.size() != 1) {
      return false;
    }
    const std::filesystem::path path = pathFromText(names[0]);
    dialog_.CallAfter([this, path] { dialog_.openFile(path); });
    return true;
  }

 private:
  MainDialog& dialog_;
};

}  // namespace

MainDialog::MainDialog()
    : ResourceDialog(nullptr, "main_dialog", Readers::describeLater),
      pageArea_(*XRCCTRL(*this, "page_area", wxScrolledWindow)),
      tabControl_(controlById<wxNotebook>(*this, ids::tabControl)),
      headerLabel_(controlById<wxStaticText>(*this, ids::headerLabel)),
      statusText_(statusLineText(*this)),
      statusLine_(statusText_, [this] { agreeWithIndicator(); }),
      cameraIndicator_(std::make_unique<CameraIndicator>(
          *this, *statusText_.GetContainingSizer(), statusText_,
          [this](const std::filesystem::path& file) { openFile(file); },
          [this] {
            agreeWithIndicator();
            fitWindow();
          })),
      messages_(*this),
      fileDialogs_(this),
      devices_(systemDeviceEnumeration()),
      cards_(systemCardLocator()) {
  showHeader();
  putInKeyboardOrder();
  statusLine_.setText(cameraAbsentStatus);
  image_.reset();
  addPages();
  pages_.emplace(SettingsPages{generalPage_->logic(), video1080Page_->logic(),
                               video720Page_->logic(), photoPage_->logic(),
                               advancedPage_->logic()});
  applyStartUpDefaults(*pages_);
  commands_.emplace(image_, *pages_, statusLine_, messages_, fileDialogs_, *devices_, *cards_);
  profileCommands_.emplace(image_, *pages_, messages_, fileDialogs_);
  bindEvents();
  startEditTracking();
  // The status line is disabled, so the first control that takes the keyboard is "Load".
  controlById<wxButton>(*this, ids::loadButton).SetFocus();
  fitWindow();
  finishAfterFirstFrame();
}

void MainDialog::showHeader() {
  // Title bars and task bars draw the icon at 64 pixels at most; the larger sizes, for task
  // switchers, come once the window is up.
  constexpr int titleBarIconSize = 64;
  SetIcons(applicationIcons(titleBarIconSize));
  // The title names the version the build was given, so a release changes no catalogue entry.
  const wxString version =
      wxString::FromUTF8(app::programVersion.data(), app::programVersion.size());
  // Translators: the window's title; %s is the program's version ("1.46").
  SetTitle(wxString::Format(_("KESTRO-HD Configuration Tool V%s"), version));
  // The logo at scale 1 for the first frame, in the theme's variant; the 2x one comes after it.
  controlById<wxStaticBitmap>(*this, ids::logo).SetBitmap(logoAtScale1());
  // The line reads as a line of text on the window, not as a field to type in.
  statusText_.SetBackgroundColour(GetBackgroundColour());
}

// The layout lists the controls in the order the sizers show them; the keyboard takes the tabs
// first, then the status line and the buttons, and the header label last, where it labels nothing.
void MainDialog::putInKeyboardOrder() {
  pageArea_.MoveBeforeInTabOrder(&statusText_);
  headerLabel_.MoveAfterInTabOrder(FindWindow(ids::pageDefaultsButton));
  controlById<wxStaticBitmap>(*this, ids::logo).MoveAfterInTabOrder(&headerLabel_);
}

void MainDialog::fitWindow() {
  // The pages scroll down to a few rows of controls, never less.
  const wxSize smallest = FromDIP(wxSize(320, 160));
  const WindowFit fit = fitted_ == GetSize() ? WindowFit::snug : WindowFit::grow;
  arrangeButtonBar(*this, *FindWindow(ids::loadButton), *FindWindow(ids::pageDefaultsButton));
  fitted_ = fitToScreen(*this, pageArea_, smallest, fit);
  if (IsShown()) {
    restingPointerTips_.hold();
  }
}

void MainDialog::agreeWithIndicator() {
  const std::optional<bool> seen = cameraIndicator_->cameraSeen();
  const std::string& said = statusLine_.said();
  const bool contradicted = seen.has_value() && ((*seen && said == cameraAbsentStatus) ||
                                                 (!*seen && said == cameraPresentStatus));
  statusText_.SetForegroundColour(
      wxSystemSettings::GetColour(contradicted ? wxSYS_COLOUR_GRAYTEXT : wxSYS_COLOUR_WINDOWTEXT));
  if (contradicted) {
    statusText_.SetToolTip(
        _("This line tells what the last check found; the indicator beside it shows the camera "
          "now."));
  } else {
    statusText_.UnsetToolTip();
  }
  statusText_.Refresh();
}

void MainDialog::addPages() {
  // The General page builds its controls with the window, being the page shown first; every
  // other page builds them once the window is up and idle, or when it is first shown if that
  // comes sooner (see SettingsPage::controls).
  generalPage_ = new GeneralPage(tabControl_);
  photoPage_ = new PhotoPage(tabControl_);
  video1080Page_ = new Video1080Page(tabControl_);
  video720Page_ = new Video720Page(tabControl_);
  advancedPage_ = new AdvancedPage(tabControl_);

  struct Tab {
    wxWindow* page;
    const char* text;
  };
  // clang-format off
  const std::array<Tab, 5> tabs{{
      // page           tab text
      {generalPage_,    wxTRANSLATE("General Settings")},
      {video1080Page_,  wxTRANSLATE("1080P Video Settings")},
      {video720Page_,   wxTRANSLATE("720P Video Settings")},
      {photoPage_,      wxTRANSLATE("Photo Settings")},
      {advancedPage_,   wxTRANSLATE("Advanced Settings")},
  }};
  // clang-format on
  std::vector<wxString> longestTitles;
  for (const Tab& tab : tabs) {
    const wxString title = wxGetTranslation(tab.text);
    tabControl_.AddPage(tab.page, title);
    // The title with the count of changed settings that EditTracking adds, at two digits.
    longestTitles.push_back(wxString::Format(_("%s (%zu)"), title, std::size_t{99}));
  }
  keepEveryTabInView(tabControl_, longestTitles);
  pageArea_.SetScrollRate(FromDIP(8), FromDIP(8));
  tabControl_.ChangeSelection(0);
  // Only once its page is in the tab: GTK moves a page into its tab by taking it out of the window
  // and putting it back, and would style a page that had its controls all over again.
  generalPage_->controls();
}

void MainDialog::bindEvents() {
  // The page about to be shown gets its controls before the toolkit shows it, so the first frame
  // that shows the page shows it whole.
  Bind(
      wxEVT_NOTEBOOK_PAGE_CHANGING,
      [this](wxBookCtrlEvent& event) {
        SettingsPage& shown = page(pageForTab(event.GetSelection()));
        if (shown.builtControls() == nullptr) {
          shown.controls();
          CallAfter([this] { fitWindow(); });
        }
        event.Skip();
      },
      ids::tabControl);
  Bind(
      wxEVT_NOTEBOOK_PAGE_CHANGED,
      [this](wxBookCtrlEvent& event) { onTabChanged(event.GetSelection()); }, ids::tabControl);
  // Ctrl+Page Up/Down switch tabs from whatever control has the keyboard, as in any tabbed window;
  // left to the controls, a slider would take them as moves of its own.
  Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
    const int key = event.GetKeyCode();
    const bool pageUp = key == WXK_PAGEUP || key == WXK_NUMPAD_PAGEUP;
    const bool pageDown = key == WXK_PAGEDOWN || key == WXK_NUMPAD_PAGEDOWN;
    if (event.GetModifiers() == wxMOD_CONTROL && (pageUp || pageDown)) {
      tabControl_.AdvanceSelection(pageDown);
      // Once the switch is over: the toolkit and the page move the keyboard as it is shown.
      CallAfter([this] { enterShownPage(); });
      return;
    }
    event.Skip();
  });
  Bind(wxEVT_BUTTON, &MainDialog::onLoad, this, ids::loadButton);
  Bind(wxEVT_BUTTON, &MainDialog::onGenerate, this, ids::generateButton);
  Bind(wxEVT_BUTTON, &MainDialog::onAbout, this, ids::aboutButton);
  Bind(wxEVT_BUTTON, &MainDialog::onSaveProfile, this, ids::saveProfileButton);
  Bind(wxEVT_BUTTON, &MainDialog::onApplyProfile, this, ids::applyProfileButton);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { onHistory(); }, ids::historyButton);
  SetDropTarget(new SettingsFileDrop(*this));
}

void MainDialog::finishAfterFirstFrame() {
  // Once the window is up, its idle time builds the other pages, in tab order, so that a first
  // switch to a tab only has to show its page; then it starts watching the camera.
  std::vector<std::function<void()>> laterSteps;
  // A page larger than those before it makes the window larger, as far as the screen allows.
  for (const PageId tab : {PageId::video1080, PageId::video720, PageId::photo, PageId::advanced}) {
    laterSteps.emplace_back([this, tab] {
      page(tab).controls();
      fitWindow();
    });
  }
  laterSteps.emplace_back([this] { SetIcons(applicationIcons()); });
  // What a screen reader is told about the first screen, and the logo for high-density screens
  // (the layout's own logo is the one at scale 1), right after the first frame and before input.
  std::vector<std::function<void()>> firstSteps{[this] {
    describeForReaders(*this, "main_dialog");
    describeForReaders(generalPage_->controls(), "general_page");
    controlById<wxStaticBitmap>(*this, ids::logo).SetBitmap(logoBitmap());
  }};
  laterSteps.emplace_back([this] { cameraIndicator_->startWatching(); });
  afterFirstFrame_.emplace(*this, std::move(laterSteps), std::move(firstSteps));
}

// After a switch of tabs by the keyboard the keyboard is on the page shown, where Tab would enter
// it. The toolkit leaves it outside when it was there, and the page's own focus handling would
// put it on a group's first button even when another is checked.
void MainDialog::enterShownPage() {
  wxWindow* shown = tabControl_.GetCurrentPage();
  if (shown == nullptr) {
    return;
  }
  wxWindow* focus = FindFocus();
  const auto* button = dynamic_cast<const wxRadioButton*>(focus);
  const bool onPage = focus != nullptr && shown->IsDescendant(focus);
  if (!onPage || (button != nullptr && !button->GetValue())) {
    if (wxWindow* stop = firstStop(*shown)) {
      stop->SetFocus();
    }
  }
}

void MainDialog::onTabChanged(int selection) {
  const PageId wanted = pageForTab(selection);
  page(wanted).controls();
  if (tabControl_.GetSelection() != static_cast<int>(wanted)) {
    tabControl_.ChangeSelection(static_cast<size_t>(wanted));
  }
}

SettingsPage& MainDialog::page(PageId which) {
  switch (which) {
    case PageId::video1080:
      return *video1080Page_;
    case PageId::video720:
      return *video720Page_;
    case PageId::photo:
      return *photoPage_;
    case PageId::advanced:
      return *advancedPage_;
    case PageId::general:
      break;
  }
  return *generalPage_;
}

void MainDialog::onLoad(wxCommandEvent&) {
  if (edits_->mayDiscard() && commands_->onLoad()) {
    shownFile_ = commands_->loadPath();
    afterLoad();
  }
}

void MainDialog::onGenerate(wxCommandEvent&) {
  const SaveOutcome outcome = commands_->onGenerate();
  afterSave(outcome, true);
  if (outcome.saved) {
    shownFile_ = outcome.target;
    cameraIndicator_->written(outcome.target);
  }
}

void MainDialog::openFile(const std::filesystem::path& path) {
  if (edits_->mayDiscard() && commands_->openFile(path)) {
    shownFile_ = path;
    afterLoad();
  }
}

void MainDialog::onSaveProfile(wxCommandEvent&) {
  afterSave(profileCommands_->onSaveProfile(), false);
}

void MainDialog::onApplyProfile(wxCommandEvent&) {
  profileCommands_->onApplyProfile();
  edits_->refresh();
}

void MainDialog::onAbout(wxCommandEvent&) {
  AboutDialog about(this);
  about.ShowModal();
}

}  // namespace kestro::gui
