#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/intl.h>
#include <wx/math.h>
#include <wx/utils.h>

#include <array>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "app/kept_copies_history.h"
#include "app/save_file.h"
#include "app/setting_keys.h"
#include "files/replaced_copies.h"
#include "gui/controls/file_dialogs_wx.h"
#include "gui/dialogs/discard_dialog.h"
#include "gui/dialogs/history_dialog.h"
#include "gui/dialogs/notice_sentences.h"
#include "gui/dialogs/review_dialog.h"
#include "gui_test_support.h"
#include "support/temp_folder.h"

namespace kestro::test {
namespace {

// ImageMagick reads the X server's own pixels, which shows what a user would see.
void saveScreenshot(wxWindow& window, const std::string& path) {
  // The window's place is in logical pixels; the screen's pixels are that many times more on a
  // scaled display (GDK_SCALE=2).
  const double scale = window.GetContentScaleFactor();
  const wxRect logical = window.GetScreenRect();
  const wxRect area(wxPoint(wxRound(logical.x * scale), wxRound(logical.y * scale)),
                    wxSize(wxRound(logical.width * scale), wxRound(logical.height * scale)));
  const wxString command =
      wxString::Format("import -window root -crop %dx%d+%d+%d %s", area.GetWidth(),
                       area.GetHeight(), area.GetX(), area.GetY(), wxString::FromUTF8(path));
  EXPECT_EQ(wxExecute(command, wxEXEC_SYNC), 0) << command;
}

// The picture of the modal dialog that `ask` opens, which is then cancelled.
void saveModalScreenshot(const std::function<void()>& ask, const std::string& path) {
  wxTheApp->CallAfter([path] {
    wxDialog* shown = nullptr;
    pumpUntil([&shown] {
      for (wxWindow* window : wxTopLevelWindows) {
        auto* dialog = dynamic_cast<wxDialog*>(window);
        if (dialog != nullptr && dialog->IsModal() && dialog->IsShownOnScreen()) {
          shown = dialog;
        }
      }
      return shown != nullptr;
    });
    if (shown == nullptr) {
      ADD_FAILURE() << "no modal dialog for " << path;
      return;
    }
    pump(std::chrono::milliseconds(300));
    saveScreenshot(*shown, path);
    shown->EndModal(wxID_CANCEL);
  });
  ask();
}

// Three kept copies in the state folder the pictures are taken with, made once: the file on a card
// replaced twice, the second copy's origin record damaged, and another file.
void keepCopiesOnce(const std::filesystem::path& card) {
  const std::optional<std::filesystem::path> copies = replacedCopiesFolder();
  ASSERT_TRUE(copies.has_value());
  if (!keptCopies(*copies).empty()) {
    return;
  }
  struct Quiet : MessageSink {
    void showMessage(std::string_view) override {}
  } quiet;
  SettingsImage image;
  image.reset();
  const auto replace = [&](const std::filesystem::path& path, Field field, std::int32_t code) {
    const auto before = image.fileBytes();
    writeBytes(path, {before.begin(), before.end()});
    image.body().set(field, code);
    const auto after = image.fileBytes();
    saveFile(path, quiet,
             [&after] { return std::vector<std::uint8_t>(after.begin(), after.end()); });
  };
  replace(card / "DIRUVAVER.bin", Field::imageFlip, 1);
  replace(card / "DIRUVAVER.bin", Field::video1080Audio, 1);
  replace(card / "night.bin", Field::exposure, 2);
  const std::vector<KeptCopyEntry> kept = keptCopies(*copies);
  ASSERT_EQ(kept.size(), 3u);
  writeBytes(*copies / originRecordName(kept[1].copy.filename()), {'{'});
}

// Pictures of every page, the About box, the buttons with an undo and a redo waiting, the bar, the
// review, the history and the guard in every language, for a person to look at, written only when
// KESTRO_SCREENS_DIR names a folder: English ones as general.png and so on, the others with the
// language in front (de-general.png).
class Screenshots : public testing::TestWithParam<std::string> {};

TEST_P(Screenshots, EveryPageAndDialog) {
  const char* screens = std::getenv("KESTRO_SCREENS_DIR");
  if (screens == nullptr) {
    GTEST_SKIP() << "KESTRO_SCREENS_DIR is not set";
  }
  const InLanguage language(GetParam());
  const std::string folder =
      std::string(screens) + "/" + (GetParam() == "en" ? std::string() : GetParam() + "-");
  ShownMainDialog main;
  const std::array<const char*, 5> names{"general", "video1080", "video720", "photo", "advanced"};
  for (int tab = 0; tab < 5; ++tab) {
    main.selectTab(tab);
    pump(std::chrono::milliseconds(300));
    saveScreenshot(main.dialog(), folder + names[static_cast<size_t>(tab)] + ".png");
  }
  withAboutBox(main, [&](wxDialog& about) {
    pump(std::chrono::milliseconds(300));
    saveScreenshot(about, folder + "about.png");
  });
  // The button bar with something to undo and to redo: two edits, the second undone.
  main.selectTab(0);
  for (const int autoPowerOff : {1085, 1087}) {
    radio(main.general(), autoPowerOff).SetValue(true);
    main.dialog().edits().refresh();
  }
  main.dialog().edits().undo();
  pump(std::chrono::milliseconds(300));
  saveScreenshot(main.dialog(), folder + "undo.png");
  main.dialog().edits().revertAll();
  main.dialog().notice().show(gui::keptCopyNotice("/home/ann/.local/state/kestro-config/replaced/"
                                                  "2026-12-16_14-30-05.123Z_DIRUVAVER.bin"),
                              gui::NoticeBar::Action{_("Open folder"), [] {}});
  pump(std::chrono::milliseconds(300));
  saveScreenshot(main.dialog(), folder + "bar.png");

  // The review of values no control shows, the clock among them, and the guard before a Load.
  std::vector<SettingDifference> differences;
  for (const SettingKey& key : settingKeys()) {
    if (differences.size() < 6 || key.kind == KeyKind::clock) {
      differences.push_back({&key,
                             key.kind == KeyKind::clock ? "2026-12-17T20:05:09" : "#-2147483648",
                             key.kind == KeyKind::clock ? "2026-12-18T08:00:00" : "#7", true});
    }
  }
  gui::ReviewDialog review(
      main.dialog(), [&differences] { return differences; }, [](const SettingKey&) {}, false);
  review.Show();
  pump(std::chrono::milliseconds(300));
  saveScreenshot(review, folder + "review.png");
  review.Hide();

  // The history, a copy selected.
  TempFolder card;
  keepCopiesOnce(card.path());
  gui::WxFileDialogs fileDialogs(&main.dialog());
  gui::HistoryDialog history(main.dialog(), *replacedCopiesFolder(), main.dialog().image(),
                             std::nullopt, fileDialogs, {});
  history.copies().SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
  history.Show();
  pump(std::chrono::milliseconds(300));
  saveScreenshot(history, folder + "history.png");
  history.Hide();
  saveModalScreenshot([&main] { gui::askDiscardEdits(main.dialog(), 5, 14); },
                      folder + "guard.png");
}

// The picture in the README: the window as a user meets it with the camera plugged in (the status
// line dimmed, the indicator being newer than its last check) and the bar saying what a file held
// that no control shows.
TEST(ReadmeScreenshot, TheReadmePicture) {
  const char* screens = std::getenv("KESTRO_SCREENS_DIR");
  if (screens == nullptr) {
    GTEST_SKIP() << "KESTRO_SCREENS_DIR is not set";
  }
  ShownMainDialog main;
  CameraState camera;
  camera.search.outcome = CameraSearch::Outcome::found;
  camera.cards = {{"/media/you/CAM", "/media/you/CAM/DIRUVAVER.bin"}};
  main.dialog().cameraIndicator().show(camera);
  main.dialog().notice().show(
      "Auto Power Off: the file holds 5, which no choice shows; Generate will write 30s.",
      gui::NoticeBar::Action{"Review changes...", [] {}});
  pump(std::chrono::milliseconds(500));
  saveScreenshot(main.dialog(), std::string(screens) + "/readme.png");
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, Screenshots, testing::ValuesIn(windowLanguages()),
                         LanguageName());

}  // namespace
}  // namespace kestro::test
