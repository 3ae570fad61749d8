/*
 * Drives the real main window for the GUI tests: shows it, sends it pointer and key input and
 * switches its language. Tests run outside wx's main loop, so posted events and input take effect
 * only while events are pumped. ShownMainDialog and InLanguage undo their work on leaving scope.
 */
#include "gui_test_support.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/evtloop.h>
#include <wx/timer.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <thread>

#include "gui/controls/control_ids.h"
#include "gui/dialogs/about_dialog.h"
#include "gui/language/translations.h"
#include "gui/layouts/resource_window.h"
#include "gui/shipped_catalogs.h"

namespace kestro::test {

// The loop tests the time last, so even a zero duration turns events once.
void pump(std::chrono::milliseconds duration) {
  const auto end = std::chrono::steady_clock::now() + duration;
  do {
    wxTheApp->ProcessPendingEvents();
    wxYield();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  } while (std::chrono::steady_clock::now() < end);
}

bool pumpUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
  const auto end = std::chrono::steady_clock::now() + timeout;
  while (!done()) {
    if (std::chrono::steady_clock::now() >= end) {
      // A last look, so that a condition met just at the deadline still counts.
      return done();
    }
    pump(std::chrono::milliseconds(10));
  }
  return true;
}

// Makes a loop active for this one call without running it.
void idleTurn() {
  wxGUIEventLoop loop;
  const wxEventLoopActivator running(&loop);
  wxTheApp->ProcessIdle();
}

void clickOn(wxWindow& window) {
  const wxRect area = window.GetScreenRect();
  wxUIActionSimulator input;
  // Half the height is used across too, which keeps the click near the left end: a 200x20 control
  // at (100, 50) is clicked at (110, 60).
  input.MouseMove(area.GetLeft() + area.GetHeight() / 2, area.GetTop() + area.GetHeight() / 2);
  pump();
  input.MouseClick();
  pump();
}

ShownMainDialog::ShownMainDialog() : dialog_(new gui::MainDialog) {
  dialog_->Move(0, 0);
  dialog_->Show();
  pumpUntil([this] { return dialog_->IsShownOnScreen(); });
  pump(std::chrono::milliseconds(200));
}

ShownMainDialog::~ShownMainDialog() {
  dialog_->Destroy();
  // Destroy only queues a top-level window for deletion; pumping lets it go.
  pump();
}

wxNotebook& ShownMainDialog::tabs() {
  return gui::controlById<wxNotebook>(*dialog_, gui::main_dialog_ids::tabControl);
}

void ShownMainDialog::selectTab(int tab) {
  tabs().SetSelection(static_cast<size_t>(tab));
  pump();
}

wxRadioButton& radio(wxWindow& page, int id) {
  return gui::controlById<wxRadioButton>(page, id);
}

}  // namespace kestro::test

namespace kestro::test {
namespace {

wxDialog* openAboutBox() {
  for (wxWindow* window : wxTopLevelWindows) {
    if (auto* about = dynamic_cast<gui::AboutDialog*>(window);
        about != nullptr && about->IsModal()) {
      return about;
    }
  }
  return nullptr;
}

}  // namespace

// False when the box had to be closed by the timer because Esc had not done it within 5 s.
bool withAboutBox(ShownMainDialog& main, const std::function<void(wxDialog&)>& whileOpen) {
  bool closedByEsc = true;
  wxTimer rescue;
  rescue.Bind(wxEVT_TIMER, [&closedByEsc](wxTimerEvent&) {
    if (wxDialog* about = openAboutBox(); about != nullptr) {
      closedByEsc = false;
      about->EndModal(wxID_CANCEL);
    }
  });
  // Queued before the press, because the press does not return while the modal box is open; the
  // box's own loop then runs this.
  wxTheApp->CallAfter([&] {
    rescue.StartOnce(5000);
    wxDialog* about = openAboutBox();
    if (about == nullptr) {
      ADD_FAILURE() << "no modal About box";
      return;
    }
    pumpUntil([about] { return about->IsShownOnScreen(); });
    whileOpen(*about);
    const wxRect area = about->GetScreenRect();
    wxUIActionSimulator input;
    input.MouseMove(area.GetLeft() + area.GetWidth() / 2, area.GetTop() + area.GetHeight() / 2);
    input.Char(WXK_ESCAPE);
  });
  auto& aboutButton = gui::controlById<wxButton>(main.dialog(), gui::main_dialog_ids::aboutButton);
  wxCommandEvent press(wxEVT_BUTTON, aboutButton.GetId());
  press.SetEventObject(&aboutButton);
  aboutButton.GetEventHandler()->ProcessEvent(press);
  pump();
  return closedByEsc;
}

std::vector<std::string> windowLanguages() {
  std::vector<std::string> languages{"en"};
  languages.insert(languages.end(), gui::shippedCatalogs.begin(), gui::shippedCatalogs.end());
  return languages;
}

InLanguage::InLanguage(const std::string& language) {
  gui::useLanguage(language);
}

// Returns to English, not to the language before, so these must not be nested.
InLanguage::~InLanguage() {
  gui::useLanguage("en");
}

}  // namespace kestro::test
