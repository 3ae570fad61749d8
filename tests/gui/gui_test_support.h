#pragma once

#include <gtest/gtest.h>

#include <wx/notebook.h>
#include <wx/radiobut.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gui/controls/control_ids.h"
#include "gui/dialogs/main_dialog.h"
#include "gui/pages/advanced_page.h"
#include "gui/pages/general_page.h"
#include "gui/pages/photo_page.h"
#include "gui/pages/video_page.h"

namespace kestro::test {

// Lets the toolkit handle everything it has queued, for at least `duration`.
void pump(std::chrono::milliseconds duration = std::chrono::milliseconds(50));

// Pumps events until `done` holds or `timeout` passes; the result is the last answer of `done`.
bool pumpUntil(const std::function<bool()>& done,
               std::chrono::milliseconds timeout = std::chrono::seconds(5));

// One idle turn of a running event loop, as the program's own loop gives its windows when it has
// nothing else to do. (The pumping above runs idle time only inside a yield.)
void idleTurn();

// A real mouse click, through the X server, at the middle of `window`.
void clickOn(wxWindow& window);

// The main dialog, shown without a modal loop so the test can look at it.
class ShownMainDialog {
 public:
  ShownMainDialog();
  ~ShownMainDialog();

  gui::MainDialog& dialog() { return *dialog_; }
  wxNotebook& tabs();
  // The page under `tab`, its controls built as its first showing would build them.
  template <class Page>
  Page& page(int tab) {
    auto& page = dynamic_cast<Page&>(*tabs().GetPage(static_cast<size_t>(tab)));
    if (page.builtControls() == nullptr) {
      page.controls();
      // As the window does after building a page in its idle time.
      dialog_->fitWindow();
    }
    return page;
  }
  // The panel that holds the controls of the page under `tab`, built if they were not yet.
  wxWindow& pageControls(int tab) { return page<gui::SettingsPage>(tab).controls(); }
  gui::GeneralPage& general() { return page<gui::GeneralPage>(0); }
  gui::Video1080Page& video1080() { return page<gui::Video1080Page>(1); }
  gui::Video720Page& video720() { return page<gui::Video720Page>(2); }
  gui::PhotoPage& photo() { return page<gui::PhotoPage>(3); }
  gui::AdvancedPage& advanced() { return page<gui::AdvancedPage>(4); }

  // Selects a tab the way a user's click does, page-changed event included.
  void selectTab(int tab);

 private:
  gui::MainDialog* dialog_;
};

wxRadioButton& radio(wxWindow& page, int id);

// The window's languages: "en" (the texts as written), then each catalogue the build makes.
std::vector<std::string> windowLanguages();

// While it lives, the windows built speak `language`; English again afterwards.
class InLanguage {
 public:
  explicit InLanguage(const std::string& language);
  ~InLanguage();
  InLanguage(const InLanguage&) = delete;
  InLanguage& operator=(const InLanguage&) = delete;
};

// A test name's part for a language ("zh_CN").
struct LanguageName {
  std::string operator()(const testing::TestParamInfo<std::string>& info) const {
    return info.param;
  }
};

// Opens the About box with the "About" button and runs `whileOpen` inside its modal loop, then
// presses a real Esc key. True when Esc closed the box; otherwise the box is closed after a few
// seconds so that the test goes on.
bool withAboutBox(ShownMainDialog& main, const std::function<void(wxDialog&)>& whileOpen);

}  // namespace kestro::test
