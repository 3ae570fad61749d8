#include <gtest/gtest.h>
#include <wx/tooltip.h>
#include <wx/utils.h>

#include <cstdlib>
#include <mutex>
#include <string>

#include "gui/controls/control_ids.h"
#include "gui/dialogs/camera_indicator.h"
#include "gui_test_support.h"

namespace kestro::test {
namespace {

CameraState absent() {
  return {};
}

CameraState present(std::vector<CameraCard> cards = {}) {
  CameraState state;
  state.search.outcome = CameraSearch::Outcome::found;
  state.cards = std::move(cards);
  return state;
}

// A picture of the dialog's top, where the indicator is, for a person to look at.
void saveTop(wxWindow& dialog, const char* name) {
  const char* folder = std::getenv("KESTRO_SCREENS_DIR");
  if (folder == nullptr) {
    return;
  }
  const wxRect area = dialog.GetScreenRect();
  const wxString command =
      wxString::Format("import -window root -crop %dx%d+%d+%d %s/%s.png", area.GetWidth(),
                       area.GetHeight() / 4, area.GetX(), area.GetY(), folder, name);
  EXPECT_EQ(wxExecute(command, wxEXEC_SYNC), 0) << command;
}

// The indicator says each state in words, beside the status line and clear of it; the camera's
// absence has its reason for whoever points at it.
TEST(CameraIndicator, SaysWhetherTheCameraIsThereAndWhereItsCardIs) {
  ShownMainDialog main;
  gui::CameraIndicator& indicator = main.dialog().cameraIndicator();
  wxWindow& statusLine = *main.dialog().FindWindow(gui::main_dialog_ids::statusLine);
  EXPECT_FALSE(indicator.area().Intersects(statusLine.GetRect()));
  EXPECT_EQ(indicator.area().GetTop(), statusLine.GetRect().GetTop());
  EXPECT_TRUE(wxRect(main.dialog().GetClientSize()).Contains(indicator.area()));

  CameraState other = absent();
  other.search.otherProducts = {"8612"};
  const struct {
    const char* screenshot;
    CameraState state;
    const char* text;
  } cases[] = {
      {"indicator_not_connected", other, "Camera not connected"},
      {"indicator_no_card", present(), "Camera connected, card not mounted"},
      {"indicator_card", present({{"/media/ann/CAM", std::nullopt}}),
       "Camera connected: card at /media/ann/CAM"},
      {nullptr,
       present({{"/media/ann/CAM", std::nullopt},
                {"/media/ann/CAM2", "/media/ann/CAM2/DIRUVAVER.bin"}}),
       "Camera connected: card at /media/ann/CAM2"},
  };
  for (const auto& c : cases) {
    indicator.show(c.state);
    EXPECT_EQ(indicator.text().utf8_string(), c.text);
    if (c.screenshot != nullptr) {
      pump(std::chrono::milliseconds(300));
      saveTop(main.dialog(), c.screenshot);
    }
  }
  indicator.show(other);
  wxWindow& label = indicator.label();
  ASSERT_NE(label.GetToolTip(), nullptr);
  EXPECT_EQ(label.GetToolTip()->GetTip().utf8_string(),
            "No USB device with vendor 0603 and product 8611 is connected. A device of vendor "
            "0603 with product 8612 is connected: it is not this camera model.");
}

// While the card holds the settings file, a link under the indicator's text offers to load it,
// and goes when the file does; the state is announced as before.
TEST(CameraIndicator, OffersTheCardsFileWhileTheCardHoldsIt) {
  ShownMainDialog main;
  gui::CameraIndicator& indicator = main.dialog().cameraIndicator();
  indicator.show(present({{"/media/ann/CAM", "/media/ann/CAM/diruvaver.bin"}}));
  pump(std::chrono::milliseconds(300));
  saveTop(main.dialog(), "indicator_card_file");
  EXPECT_EQ(indicator.text().utf8_string(), "Camera connected: card at /media/ann/CAM");
  EXPECT_EQ(indicator.label().GetLabel().utf8_string(), "Camera connected\nCard at /media/ann/CAM");
  wxHyperlinkCtrl* link = indicator.loadLink();
  ASSERT_NE(link, nullptr);
  EXPECT_TRUE(link->IsShown());
  EXPECT_EQ(link->GetLabel().utf8_string(), "Load diruvaver.bin from the card");
  ASSERT_NE(link->GetToolTip(), nullptr);
  EXPECT_EQ(link->GetToolTip()->GetTip().utf8_string(), "/media/ann/CAM/diruvaver.bin");
  EXPECT_GT(link->GetPosition().y, indicator.label().GetPosition().y);

  indicator.show(present({{"/media/ann/CAM", std::nullopt}}));
  EXPECT_FALSE(link->IsShown());
}

// What the watcher sees on its own thread reaches the indicator on the window's.
TEST(CameraIndicator, FollowsItsWatcher) {
  // Before the window, so that they outlast the watcher, which goes with the window.
  std::mutex mutex;
  CameraState seen = absent();
  ShownMainDialog main;
  gui::CameraIndicator& indicator = main.dialog().cameraIndicator();
  indicator.startWatching([&] {
    const std::lock_guard lock(mutex);
    return seen;
  });
  for (const auto& [state, text] : {std::pair{present(), "Camera connected, card not mounted"},
                                    std::pair{absent(), "Camera not connected"}}) {
    {
      const std::lock_guard lock(mutex);
      seen = state;
    }
    EXPECT_TRUE(pumpUntil([&] { return indicator.text() == text; }, std::chrono::seconds(20)))
        << text;
  }
}

}  // namespace
}  // namespace kestro::test
