#include <gtest/gtest.h>
#include <wx/utils.h>

#include <array>
#include <cstdlib>
#include <string>

#include "gui_test_support.h"

namespace kestro::test {
namespace {

// ImageMagick reads the X server's own pixels, which shows what a user would see.
void saveScreenshot(wxWindow& window, const std::string& path) {
  const wxRect area = window.GetScreenRect();
  const wxString command =
      wxString::Format("import -window root -crop %dx%d+%d+%d %s", area.GetWidth(),
                       area.GetHeight(), area.GetX(), area.GetY(), wxString::FromUTF8(path));
  EXPECT_EQ(wxExecute(command, wxEXEC_SYNC), 0) << command;
}

// Pictures of every page and of the About box for a person to look at, written only when
// KESTRO_SCREENS_DIR names a folder.
TEST(Screenshots, EveryPageAndTheAboutBox) {
  const char* folder = std::getenv("KESTRO_SCREENS_DIR");
  if (folder == nullptr) {
    GTEST_SKIP() << "KESTRO_SCREENS_DIR is not set";
  }
  ShownMainDialog main;
  const std::array<const char*, 5> names{"general", "video1080", "video720", "photo", "advanced"};
  for (int tab = 0; tab < 5; ++tab) {
    main.selectTab(tab);
    pump(std::chrono::milliseconds(300));
    saveScreenshot(main.dialog(),
                   std::string(folder) + "/" + names[static_cast<size_t>(tab)] + ".png");
  }
  withAboutBox(main, [&](wxDialog& about) {
    pump(std::chrono::milliseconds(300));
    saveScreenshot(about, std::string(folder) + "/about.png");
  });
}

}  // namespace
}  // namespace kestro::test
