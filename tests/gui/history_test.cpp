#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/filedlg.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/firmware_text.h"
#include "app/kept_copies_history.h"
#include "app/memory_pages.h"
#include "app/save_file.h"
#include "app/setting_changes.h"
#include "app/transfer_image.h"
#include "device/camera_detection.h"
#include "files/replaced_copies.h"
#include "gui/dialogs/history_dialog.h"
#include "gui/dialogs/setting_titles.h"
#include "gui/language/value_words.h"
#include "gui_test_support.h"
#include "support/temp_folder.h"

namespace kestro::test {
namespace {

namespace ids = gui::main_dialog_ids;

bool cameraPresent() {
  struct Quiet : MessageSink {
    void showMessage(std::string_view) override {}
  } quiet;
  return detectCamera(*systemDeviceEnumeration(), quiet, cameraPid, cameraVid);
}

struct Quiet : MessageSink {
  std::vector<std::string> said;
  void showMessage(std::string_view text) override { said.emplace_back(text); }
};

// The kept copies go to a state folder of the test's own while it lives.
class StateHome {
 public:
  explicit StateHome(const std::filesystem::path& home) {
    if (const char* was = std::getenv("XDG_STATE_HOME")) {
      was_ = was;
    }
    setenv("XDG_STATE_HOME", home.c_str(), 1);
  }
  ~StateHome() {
    if (was_) {
      setenv("XDG_STATE_HOME", was_->c_str(), 1);
    } else {
      unsetenv("XDG_STATE_HOME");
    }
  }
  StateHome(const StateHome&) = delete;
  StateHome& operator=(const StateHome&) = delete;

 private:
  std::optional<std::string> was_;
};

// Answers the dialogs the history opens over itself: the question before a restore with
// `restoreAnswer`, a save dialog by cancelling it (GTK's gives no path unless shown), message boxes
// with OK, their texts kept. The history itself runs.
class HistoryAnswers : public wxModalDialogHook {
 public:
  HistoryAnswers() { Register(); }
  ~HistoryAnswers() override { Unregister(); }

  std::vector<wxString> questions;
  std::vector<wxString> messages;
  int saveDialogs = 0;
  int restoreAnswer = wxID_YES;

 protected:
  int Enter(wxDialog* dialog) override {
    if (dynamic_cast<wxFileDialog*>(dialog) != nullptr) {
      ++saveDialogs;
      return wxID_CANCEL;
    }
    if (const auto* box = dynamic_cast<wxMessageDialogBase*>(dialog)) {
      const wxString text = box->GetMessage() + "\n" + box->GetExtendedMessage();
      if (dialog->GetName() == "restore copy") {
        questions.push_back(text);
        return restoreAnswer;
      }
      messages.push_back(text);
      return wxID_OK;
    }
    return wxID_NONE;
  }
  void Exit(wxDialog*) override {}
};

// Presses "History..." and runs `whileOpen` inside the dialog's modal loop; closes it after, if
// `whileOpen` did not.
void withHistory(gui::MainDialog& main, const std::function<void(gui::HistoryDialog&)>& whileOpen) {
  wxTheApp->CallAfter([&whileOpen] {
    for (wxWindow* window : wxTopLevelWindows) {
      if (auto* history = dynamic_cast<gui::HistoryDialog*>(window)) {
        whileOpen(*history);
        if (history->IsModal()) {
          history->EndModal(wxID_CLOSE);
        }
        return;
      }
    }
  });
  auto& button = gui::controlById<wxButton>(main, ids::historyButton);
  wxCommandEvent event(wxEVT_BUTTON, button.GetId());
  event.SetEventObject(&button);
  button.GetEventHandler()->ProcessEvent(event);
  pump();
}

std::vector<wxString> rowTexts(wxListCtrl& list) {
  std::vector<wxString> rows;
  for (long row = 0; row < list.GetItemCount(); ++row) {
    wxString text;
    for (int column = 0; column < list.GetColumnCount(); ++column) {
      text += (column ? " | " : "") + list.GetItemText(row, column);
    }
    rows.push_back(text);
  }
  return rows;
}

void select(gui::HistoryDialog& history, long row) {
  history.copies().SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
  pump();
}

std::vector<std::uint8_t> bytesOf(const SettingsImage& image) {
  const auto bytes = image.fileBytes();
  return {bytes.begin(), bytes.end()};
}

std::vector<std::uint8_t> readAll(const std::filesystem::path& path) {
  return readWholeFile(path, 1024).bytes;
}

// A file written, then replaced by the one safe save, which keeps the first bytes.
void replace(const std::filesystem::path& path, const SettingsImage& first,
             const SettingsImage& second) {
  writeBytes(path, bytesOf(first));
  Quiet quiet;
  ASSERT_TRUE(saveFile(path, quiet, [&second] { return bytesOf(second); }).saved);
  // The copies' names are stamped to the millisecond.
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

// Three copies: of a.bin (the file the window loads), of b.bin whose origin record is damaged,
// and of c.bin which was deleted since. The history lists them newest first, filters them to the
// loaded file, sets the selected one against the loaded file, restores each as its origin allows
// and loads one as Load does.
TEST(HistoryWithCamera, ListsFiltersComparesRestoresAndLoads) {
  if (!cameraPresent()) {
    GTEST_SKIP() << "no camera, not even a simulated one";
  }
  TempFolder folder;
  StateHome home(folder / "state");
  SettingsImage base;
  base.reset();
  MemoryPages fresh;
  collectImage(base, fresh.pages);
  // Each file the start-up settings with these turned to their other choice.
  const auto with = [&base](std::vector<Field> fields) {
    SettingsImage image = base;
    for (const Field field : fields) {
      image.body().set(field, base.body().get(field) == 0 ? 1 : 0);
    }
    return image;
  };
  const SettingsImage a1 = with({Field::video1080Audio, Field::imageFlip});
  const SettingsImage a2 = base;
  const SettingsImage b1 = with({Field::video720Audio});
  const SettingsImage c1 = with({Field::photoStamp});
  replace(folder / "a.bin", a1, a2);
  replace(folder / "b.bin", b1, base);
  replace(folder / "c.bin", c1, base);
  std::filesystem::remove(folder / "c.bin");
  const std::filesystem::path copies = *replacedCopiesFolder();
  const std::vector<KeptCopyEntry> kept = keptCopies(copies);
  ASSERT_EQ(kept.size(), 3u);
  writeBytes(copies / originRecordName(kept[1].copy.filename()), {'{', 0xff, '\n'});

  ShownMainDialog main;
  main.dialog().openFile(folder / "a.bin");
  pump();
  const wxString where = wxString(folder.path().native());
  const auto firmware = [](const SettingsImage& image) {
    return wxString::FromUTF8(firmwareVersionUtf8(image));
  };
  const auto when = [](const KeptCopyEntry& entry) {
    return gui::momentInWords(wxDateTime(std::chrono::system_clock::to_time_t(entry.when)));
  };
  HistoryAnswers answers;
  withHistory(main.dialog(), [&](gui::HistoryDialog& history) {
    EXPECT_EQ(
        rowTexts(history.copies()),
        (std::vector<wxString>{when(kept[0]) + " | c.bin | " + where + " | " + firmware(c1),
                               when(kept[1]) + " | b.bin | not known | " + firmware(b1),
                               when(kept[2]) + " | a.bin | " + where + " | " + firmware(a1)}));
    EXPECT_FALSE(history.loadButton().IsEnabled());
    // Only the copies of the file loaded.
    ASSERT_TRUE(history.onlyShownFile().IsEnabled());
    history.onlyShownFile().SetValue(true);
    wxCommandEvent checked(wxEVT_CHECKBOX, history.onlyShownFile().GetId());
    checked.SetInt(1);
    history.onlyShownFile().GetEventHandler()->ProcessEvent(checked);
    ASSERT_EQ(history.copies().GetItemCount(), 1);
    EXPECT_TRUE(history.copies().GetItemText(0, 1) == "a.bin");
    // Its differences against the file loaded, in the review's words.
    select(history, 0);
    std::vector<wxString> expected;
    for (const SettingDifference& difference : settingDifferences(a1, a2)) {
      expected.push_back(gui::settingTitle(*difference.key) + " | " +
                         gui::valueInWords(*difference.key, difference.before) + " | " +
                         gui::valueInWords(*difference.key, difference.after) + " | ");
    }
    EXPECT_EQ(expected.size(), 2u);
    EXPECT_EQ(rowTexts(history.differences()), expected);
    EXPECT_TRUE(history.loadButton().IsEnabled());
    history.onlyShownFile().SetValue(false);
    checked.SetInt(0);
    history.onlyShownFile().GetEventHandler()->ProcessEvent(checked);
    ASSERT_EQ(history.copies().GetItemCount(), 3);

    // A copy whose record is damaged: the user is to name the file, in the save dialog (the
    // save itself is restoreKeptCopy's, with a target, as the terminal's -o gives one).
    select(history, 1);
    history.restoreSelected();
    EXPECT_EQ(answers.saveDialogs, 1);
    EXPECT_TRUE(answers.questions.empty());
    EXPECT_FALSE(main.dialog().notice().isShown());

    // A copy whose file was deleted since: asked first, then written where it was.
    select(history, 0);
    answers.restoreAnswer = wxID_NO;
    history.restoreSelected();
    EXPECT_FALSE(std::filesystem::exists(folder / "c.bin"));
    answers.restoreAnswer = wxID_YES;
    history.restoreSelected();
    ASSERT_EQ(answers.questions.size(), 2u);
    EXPECT_TRUE(answers.questions[1].Contains((folder / "c.bin").native())) << answers.questions[1];
    EXPECT_EQ(readAll(folder / "c.bin"), bytesOf(c1));
    EXPECT_TRUE(main.dialog().notice().text() == "Saved and verified.")
        << main.dialog().notice().text();

    // Over the loaded file, which is kept in turn and listed first.
    select(history, 2);
    history.restoreSelected();
    EXPECT_EQ(readAll(folder / "a.bin"), bytesOf(a1));
    EXPECT_TRUE(answers.messages.empty());
    ASSERT_EQ(history.copies().GetItemCount(), 4);
    EXPECT_TRUE(history.copies().GetItemText(0, 1) == "a.bin");
    const KeptCopyEntry* newest = history.entry(0);
    ASSERT_NE(newest, nullptr);
    EXPECT_EQ(readAll(newest->copy), bytesOf(a2));
    EXPECT_TRUE(main.dialog().notice().text().StartsWith(
        "Saved and verified. The file it replaced is kept as "))
        << main.dialog().notice().text();
    // The restored copy stays selected.
    EXPECT_EQ(history.copies().GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED), 3);

    // Load: the window shows the copy, and the dialog closes.
    history.loadSelected();
    EXPECT_FALSE(history.IsModal());
  });
  EXPECT_EQ(main.dialog().image().fileBytes(), a1.fileBytes());
  EXPECT_EQ(main.dialog().edits().editCount(), 0);
  // The copy replaced a.bin: the filter keeps that file's copies.
  withHistory(main.dialog(), [&](gui::HistoryDialog& history) {
    history.onlyShownFile().SetValue(true);
    wxCommandEvent checked(wxEVT_CHECKBOX, history.onlyShownFile().GetId());
    checked.SetInt(1);
    history.onlyShownFile().GetEventHandler()->ProcessEvent(checked);
    EXPECT_EQ(history.copies().GetItemCount(), 2);
  });
  EXPECT_TRUE(answers.messages.empty());
  main.dialog().Close();
  pump();
}

}  // namespace
}  // namespace kestro::test
