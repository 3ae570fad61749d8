#include <gtest/gtest.h>
#include <wx/tooltip.h>
#include <wx/utils.h>

#include <cstdlib>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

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
  // The window's pixels are the screen's divided by the scale (2 under GDK_SCALE=2).
  const double scale = dialog.GetContentScaleFactor();
  const wxRect area = dialog.GetScreenRect();
  const auto pixels = [scale](int logical) { return static_cast<int>(logical * scale); };
  const wxString command = wxString::Format("import -window root -crop %dx%d+%d+%d %s/%s.png",
                                            pixels(area.GetWidth()), pixels(area.GetHeight() / 4),
                                            pixels(area.GetX()), pixels(area.GetY()), folder, name);
  EXPECT_EQ(wxExecute(command, wxEXEC_SYNC), 0) << command;
}

// The indicator says each state in words, on the status line's row and clear of it; the camera's
// absence has its reason for whoever points at it.
TEST(CameraIndicator, SaysWhetherTheCameraIsThereAndWhereItsCardIs) {
  ShownMainDialog main;
  gui::CameraIndicator& indicator = main.dialog().cameraIndicator();
  wxWindow& statusLine = *main.dialog().FindWindow(gui::main_dialog_ids::statusLine);
  EXPECT_FALSE(indicator.area().Intersects(statusLine.GetRect()));
  const int lineMiddle = statusLine.GetRect().GetTop() + statusLine.GetSize().y / 2;
  EXPECT_LE(indicator.area().GetTop(), lineMiddle);
  EXPECT_GE(indicator.area().GetBottom(), lineMiddle);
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

// The main window with a second indicator over the first (which shows nothing until told),
// whose eject answers `outcome`, after noting the camera it was asked for, on the indicator's own
// eject thread.
class IndicatorWithEject {
 public:
  explicit IndicatorWithEject(EjectOutcome outcome)
      : indicator_(
            main_.dialog(), *statusLine().GetContainingSizer(), statusLine(),
            [](const std::filesystem::path&) {},
            [this] {
              // The window grows to what the row now needs, as the main window's own does.
              wxDialog& dialog = main_.dialog();
              wxSize size = dialog.GetClientSize();
              size.IncTo(dialog.GetSizer()->GetMinSize());
              dialog.SetClientSize(size);
              dialog.Layout();
            },
            [this, outcome](std::string_view id) {
              ejectedIds_.push_back(std::string(id));
              return outcome;
            }) {}

  gui::CameraIndicator& indicator() { return indicator_; }
  wxDialog& dialog() { return main_.dialog(); }
  const std::vector<std::string>& ejectedIds() const { return ejectedIds_; }

 private:
  wxWindow& statusLine() { return *main_.dialog().FindWindow(gui::main_dialog_ids::statusLine); }

  ShownMainDialog main_;
  std::vector<std::string> ejectedIds_;
  gui::CameraIndicator indicator_;
};

// "Eject" stands beside the load link while the card is mounted; a write to the card turns it
// into the question, and a click ejects the camera's card off the window's thread, after which
// the indicator says the camera is safe to unplug until the camera goes.
TEST(CameraIndicator, EjectsTheCardAndSaysWhenItIsSafeToUnplug) {
  IndicatorWithEject window({EjectStatus::ejected, {"/media/ann/CAM"}, true, {}, {}, {}});
  gui::CameraIndicator& indicator = window.indicator();
  CameraState card = present({{"/media/ann/CAM", "/media/ann/CAM/DIRUVAVER.bin"}});
  card.search.cameraId = "USB\\VID_0603&PID_8611\\1-1";
  indicator.show(present());
  EXPECT_EQ(indicator.ejectLink(), nullptr) << "no card, nothing to eject";
  indicator.show(card);
  wxHyperlinkCtrl* eject = indicator.ejectLink();
  ASSERT_NE(eject, nullptr);
  EXPECT_TRUE(eject->IsShown());
  EXPECT_EQ(eject->GetLabel().utf8_string(), "Eject");
  EXPECT_EQ(eject->GetPosition().y, indicator.loadLink()->GetPosition().y);
  EXPECT_GT(eject->GetPosition().x, indicator.loadLink()->GetRect().GetRight());
  pump(std::chrono::milliseconds(300));
  saveTop(window.dialog(), "indicator_eject");

  indicator.written("/home/ann/elsewhere.bin");
  EXPECT_EQ(eject->GetLabel().utf8_string(), "Eject");
  indicator.written("/media/ann/CAM/DIRUVAVER.bin");
  EXPECT_EQ(eject->GetLabel().utf8_string(), "Written to the card. Eject it now?");
  EXPECT_FALSE(indicator.loadLink()->IsShown());
  EXPECT_TRUE(wxRect(window.dialog().GetClientSize()).Contains(eject->GetRect()));
  pump(std::chrono::milliseconds(300));
  saveTop(window.dialog(), "indicator_eject_question");

  clickOn(*eject);
  ASSERT_TRUE(pumpUntil([&] { return indicator.text() == "Safe to unplug the camera"; }));
  EXPECT_EQ(window.ejectedIds(), std::vector<std::string>{card.search.cameraId});
  EXPECT_FALSE(eject->IsShown());
  pump(std::chrono::milliseconds(300));
  saveTop(window.dialog(), "indicator_safe_to_unplug");
  // The card gone from the mount table changes nothing until the camera goes.
  indicator.show(present());
  EXPECT_EQ(indicator.text().utf8_string(), "Safe to unplug the camera");
  indicator.show(absent());
  EXPECT_EQ(indicator.text().utf8_string(), "Camera not connected");
  indicator.show(card);
  EXPECT_TRUE(eject->IsShown());
  EXPECT_EQ(eject->GetLabel().utf8_string(), "Eject");
}

// In every language, the eject link and the question after a write are whole, and so is "safe to
// unplug".
class EjectTexts : public testing::TestWithParam<std::string> {};

TEST_P(EjectTexts, FitBesideTheStatusLine) {
  const InLanguage language(GetParam());
  IndicatorWithEject window({EjectStatus::ejected, {}, true, {}, {}, {}});
  gui::CameraIndicator& indicator = window.indicator();
  indicator.show(present({{"/media/ann/CAM", "/media/ann/CAM/DIRUVAVER.bin"}}));
  wxHyperlinkCtrl& eject = *indicator.ejectLink();
  const auto whole = [&](wxWindow& control) {
    EXPECT_GE(control.GetSize().x, control.GetBestSize().x) << control.GetLabel();
    EXPECT_TRUE(wxRect(window.dialog().GetClientSize()).Contains(control.GetRect()));
  };
  whole(eject);
  whole(*indicator.loadLink());
  indicator.written("/media/ann/CAM/DIRUVAVER.bin");
  whole(eject);
  pump(std::chrono::milliseconds(300));
  saveTop(window.dialog(), (GetParam() + "-indicator_eject_question").c_str());
  clickOn(eject);
  ASSERT_TRUE(pumpUntil([&] { return !eject.IsShown(); }));
  whole(indicator.label());
  pump(std::chrono::milliseconds(300));
  saveTop(window.dialog(), (GetParam() + "-indicator_safe_to_unplug").c_str());
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, EjectTexts, testing::ValuesIn(windowLanguages()),
                         LanguageName());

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
