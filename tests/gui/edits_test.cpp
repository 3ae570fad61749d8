#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/datectrl.h>
#include <wx/dateevt.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/slider.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/timectrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>
#include <wx/utils.h>
#include <wx/weakref.h>

#include <cctype>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "app/memory_pages.h"
#include "app/setting_changes.h"
#include "app/setting_keys.h"
#include "app/setting_values.h"
#include "app/settings_edit.h"
#include "app/transfer_image.h"
#include "device/camera_detection.h"
#include "gui/dialogs/discard_dialog.h"
#include "gui/dialogs/review_dialog.h"
#include "gui/dialogs/setting_titles.h"
#include "gui/language/value_words.h"
#include "gui_test_support.h"
#include "support/sample_image.h"
#include "support/temp_folder.h"

namespace kestro::test {
namespace {

namespace ids = gui::main_dialog_ids;

const wxString mark = L" \u25CF";

// Answers every modal dialog without showing it: message boxes with OK (their texts kept), the
// guard with `guardAnswer`, the review after `whileReviewing` looked at it.
class ModalAnswers : public wxModalDialogHook {
 public:
  ModalAnswers() { Register(); }
  ~ModalAnswers() override { Unregister(); }

  std::vector<wxString> messages;
  int guardsAsked = 0;
  int guardAnswer = wxID_CANCEL;
  std::function<void(gui::ReviewDialog&)> whileReviewing;

 protected:
  int Enter(wxDialog* dialog) override {
    if (const auto* box = dynamic_cast<wxMessageDialogBase*>(dialog)) {
      // The headline and the detail, as a reader hears them one after the other.
      messages.push_back(box->GetExtendedMessage().empty()
                             ? box->GetMessage()
                             : box->GetMessage() + "\n" + box->GetExtendedMessage());
      return wxID_OK;
    }
    if (auto* review = dynamic_cast<gui::ReviewDialog*>(dialog)) {
      if (whileReviewing) {
        whileReviewing(*review);
      }
      return wxID_CLOSE;
    }
    if (dialog->GetName() == "discard changes") {
      ++guardsAsked;
      return guardAnswer;
    }
    return wxID_NONE;
  }
  void Exit(wxDialog*) override {}
};

void press(wxWindow& parent, int id) {
  auto& button = gui::controlById<wxButton>(parent, id);
  wxCommandEvent event(wxEVT_BUTTON, button.GetId());
  event.SetEventObject(&button);
  button.GetEventHandler()->ProcessEvent(event);
  pump();
}

// A slider moved as the user's drag moves it: the position, then the event.
void slide(wxSlider& slider, int position) {
  slider.SetValue(position);
  wxCommandEvent event(wxEVT_SLIDER, slider.GetId());
  event.SetInt(position);
  event.SetEventObject(&slider);
  slider.GetEventHandler()->ProcessEvent(event);
  pump();
}

std::vector<wxString> tabTitles(ShownMainDialog& main) {
  std::vector<wxString> titles;
  for (size_t tab = 0; tab < main.tabs().GetPageCount(); ++tab) {
    titles.push_back(main.tabs().GetPageText(tab));
  }
  return titles;
}

const std::vector<wxString> plainTitles{"General Settings", "1080P Video Settings",
                                        "720P Video Settings", "Photo Settings",
                                        "Advanced Settings"};

// Every group box and label on a page that carries the mark.
std::vector<wxString> markedTitles(wxWindow& page) {
  std::vector<wxString> marked;
  for (wxWindow* child : page.GetChildren()) {
    const bool titled = dynamic_cast<wxStaticBox*>(child) || dynamic_cast<wxStaticText*>(child);
    if (titled && child->GetLabel().EndsWith(mark)) {
      marked.push_back(child->GetLabel());
    }
  }
  return marked;
}

// Where every control of a page stands.
std::vector<wxRect> placesOn(wxWindow& page) {
  std::vector<wxRect> places;
  for (wxWindow* child : page.GetChildren()) {
    places.push_back(child->GetRect());
  }
  return places;
}

// A marked title shows whole where it stood before: a box's title within the box, a caption within
// its own size.
void expectWholeTitles(wxWindow& page) {
  for (wxWindow* child : page.GetChildren()) {
    if (!child->GetLabel().EndsWith(mark)) {
      continue;
    }
    const int needed = dynamic_cast<wxStaticBox*>(child) != nullptr
                           ? child->GetBestSize().x
                           : child->GetTextExtent(child->GetLabel()).x;
    EXPECT_GE(child->GetSize().x, needed) << child->GetLabel();
  }
}

// An edit on every page, each made as the user makes it, marks its setting and counts on its tab
// only, and moves nothing on the page; undoing it by hand takes both away again.
TEST(Edits, MarksAndTabCountsFollowEditsOnEveryPage) {
  ShownMainDialog main;
  EXPECT_EQ(tabTitles(main), plainTitles);
  struct Case {
    int tab;
    wxString title;
    std::function<void()> edit;
    std::function<void()> undo;
    std::vector<int> described;  // controls whose description says what changed
  };
  const std::vector<Case> cases{
      {0,
       "Auto Power Off",
       [&] { clickOn(radio(main.general(), 1085)); },
       [&] { clickOn(radio(main.general(), 1086)); },
       {1028, 1085, 1087}},
      {1,
       "Audio",
       [&] { clickOn(radio(main.video1080(), 1078)); },
       [&] { clickOn(radio(main.video1080(), 1079)); },
       {1078, 1079}},
      {2, "Frame Rate", [&] { clickOn(radio(main.video720(), 1044)); }, {}, {1044}},
      {3,
       "Self Timer",
       [&] { clickOn(radio(main.photo(), 3031)); },
       [&] { clickOn(radio(main.photo(), 3029)); },
       {3029, 3031}},
      {4,
       "Exposure",
       [&] {
         slide(gui::controlById<wxSlider>(main.advanced(), gui::advanced_page_ids::exposureSlider),
               2);
       },
       [&] {
         slide(gui::controlById<wxSlider>(main.advanced(), gui::advanced_page_ids::exposureSlider),
               6);
       },
       {gui::advanced_page_ids::exposureSlider}},
  };
  for (const Case& c : cases) {
    main.selectTab(c.tab);
    wxWindow& page = main.pageControls(c.tab);
    const std::vector<wxRect> places = placesOn(page);
    c.edit();
    pump();
    EXPECT_EQ(placesOn(page), places) << c.title;
    expectWholeTitles(page);
    std::vector<wxString> expectedTitles = plainTitles;
    expectedTitles[static_cast<size_t>(c.tab)] += " (1)";
    EXPECT_EQ(tabTitles(main), expectedTitles) << c.title;
    EXPECT_EQ(markedTitles(page), std::vector<wxString>{c.title + mark});
    for (const int id : c.described) {
      EXPECT_TRUE(page.FindWindow(id)->GetToolTipText().StartsWith("Changed: the loaded file has "))
          << c.title << " " << id;
    }
    if (!c.undo) {
      // The frame rate's start-up choice is the hidden button: no click brings it back.
      main.dialog().edits().revertAll();
    } else {
      c.undo();
    }
    pump();
    EXPECT_EQ(tabTitles(main), plainTitles) << c.title;
    EXPECT_TRUE(markedTitles(page).empty()) << c.title;
    EXPECT_TRUE(page.FindWindow(c.described.front())->GetToolTipText().empty()) << c.title;
  }
}

TEST(Edits, ReviewListsEveryDifferenceAndSetsOneRowBack) {
  ShownMainDialog main;
  clickOn(radio(main.general(), 1085));  // Auto Power Off "1Min"
  main.selectTab(3);
  clickOn(radio(main.photo(), 3031));  // Self Timer "5s"

  ModalAnswers answers;
  std::vector<std::vector<wxString>> seen;
  const auto rowsOf = [&seen](gui::ReviewDialog& review) {
    std::vector<wxString> rows;
    for (long row = 0; row < review.rows().GetItemCount(); ++row) {
      wxString text;
      for (int column = 0; column < 4; ++column) {
        text += (column ? " | " : "") + review.rows().GetItemText(row, column);
      }
      rows.push_back(text);
    }
    seen.push_back(rows);
  };
  answers.whileReviewing = [&](gui::ReviewDialog& review) {
    rowsOf(review);
    review.revertRow(1);
    rowsOf(review);
  };
  press(main.dialog(), ids::reviewButton);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0],
            (std::vector<wxString>{"Auto Power Off | 30s | 1Min | ", "Self Timer | OFF | 5s | "}));
  EXPECT_EQ(seen[1], std::vector<wxString>{"Auto Power Off | 30s | 1Min | "});
  EXPECT_TRUE(radio(main.photo(), 3029).GetValue());
  EXPECT_EQ(tabTitles(main)[3], "Photo Settings");
  EXPECT_EQ(tabTitles(main)[0], "General Settings (1)");

  // With nothing changed the review says so.
  main.dialog().edits().revertAll();
  answers.whileReviewing = rowsOf;
  press(main.dialog(), ids::reviewButton);
  EXPECT_EQ(seen.back(), std::vector<wxString>{
                             "No changes: Generate writes the loaded file's settings. |  |  | "});
}

TEST(Edits, RevertSetsEveryPageBackAndPageDefaultsOnlyTheShownPage) {
  ShownMainDialog main;
  const SettingsImage atStart = main.dialog().edits().collected();
  clickOn(radio(main.general(), 1085));
  main.selectTab(1);
  clickOn(radio(main.video1080(), 1078));
  main.selectTab(4);
  auto& exposure =
      gui::controlById<wxSlider>(main.advanced(), gui::advanced_page_ids::exposureSlider);
  slide(exposure, 2);
  ASSERT_EQ(main.dialog().edits().differences().size(), 3u);

  // Page defaults: the Advanced page alone.
  press(main.dialog(), ids::pageDefaultsButton);
  EXPECT_EQ(exposure.GetValue(), 6);
  EXPECT_EQ(main.dialog().edits().differences().size(), 2u);
  EXPECT_TRUE(radio(main.video1080(), 1078).GetValue());

  press(main.dialog(), ids::revertButton);
  EXPECT_TRUE(main.dialog().edits().differences().empty());
  EXPECT_EQ(main.dialog().edits().collected().fileBytes(), atStart.fileBytes());
  EXPECT_TRUE(radio(main.general(), 1086).GetValue());
  EXPECT_EQ(tabTitles(main), plainTitles);
}

// The guard, as the user meets it: a real dialog, Esc keeps the window and its edits, Discard
// lets it close.
TEST(Edits, ClosingWithEditsAsksFirstAndEscCancels) {
  {
    ShownMainDialog main;
    main.dialog().Close();
    EXPECT_TRUE(pumpUntil([&main] { return !main.dialog().IsShown(); })) << "no edits, no question";
  }
  ShownMainDialog main;
  clickOn(radio(main.general(), 1085));
  const auto answerGuard = [](bool byEsc) {
    wxTheApp->CallAfter([byEsc] {
      wxDialog* guard = nullptr;
      pumpUntil([&guard] {
        for (wxWindow* window : wxTopLevelWindows) {
          if (auto* dialog = dynamic_cast<wxDialog*>(window);
              dialog != nullptr && dialog->IsModal() && dialog->GetName() == "discard changes") {
            guard = dialog;
          }
        }
        return guard != nullptr && guard->IsShownOnScreen();
      });
      if (guard == nullptr) {
        ADD_FAILURE() << "no guard";
        return;
      }
      if (byEsc) {
        wxUIActionSimulator().Char(WXK_ESCAPE);
      } else {
        clickOn(*guard->FindWindowByLabel("&Discard", guard));
      }
      wxTimer* rescue = new wxTimer;
      // The guard is usually long gone when the timer fires; only a guard still open is closed.
      rescue->Bind(wxEVT_TIMER, [open = wxWeakRef<wxDialog>(guard), rescue](wxTimerEvent&) {
        if (open && open->IsModal()) {
          ADD_FAILURE() << "the guard did not close";
          open->EndModal(wxID_CANCEL);
        }
        delete rescue;
      });
      rescue->StartOnce(3000);
    });
  };
  answerGuard(true);
  main.dialog().Close();
  pump();
  EXPECT_TRUE(main.dialog().IsShown());
  EXPECT_TRUE(radio(main.general(), 1085).GetValue());

  answerGuard(false);
  main.dialog().Close();
  EXPECT_TRUE(pumpUntil([&main] { return !main.dialog().IsShown(); }));
}

TEST(Edits, LoadWithEditsAsksFirst) {
  ShownMainDialog main;
  ModalAnswers answers;
  press(main.dialog(), ids::loadButton);
  EXPECT_EQ(answers.guardsAsked, 0) << "no edits, no question";

  clickOn(radio(main.general(), 1085));
  answers.messages.clear();
  answers.guardAnswer = wxID_CANCEL;
  press(main.dialog(), ids::loadButton);
  EXPECT_EQ(answers.guardsAsked, 1);
  EXPECT_TRUE(answers.messages.empty()) << "a cancelled Load goes no further";
  EXPECT_TRUE(radio(main.general(), 1085).GetValue());

  answers.guardAnswer = wxID_YES;
  press(main.dialog(), ids::loadButton);
  EXPECT_EQ(answers.guardsAsked, 2);
  // Past the guard, Load goes on as ever: without the camera, to its message, whose second line
  // says what was seen instead.
  ASSERT_EQ(answers.messages.size(), 1U);
  EXPECT_EQ(answers.messages[0].BeforeFirst('\n'), "Please open correct USB device!");
}

TEST(Edits, NowSetsBothPickersToThisComputersClock) {
  ShownMainDialog main;
  auto& general = main.general();
  auto& date = gui::controlById<wxDatePickerCtrl>(general, gui::general_page_ids::datePicker);
  auto& time = gui::controlById<wxTimePickerCtrl>(general, gui::general_page_ids::timePicker);
  const wxDateTime longAgo(1, wxDateTime::Feb, 2016, 8, 30);
  date.SetValue(longAgo);
  time.SetValue(longAgo);
  main.dialog().edits().refresh();
  EXPECT_EQ(tabTitles(main)[0], "General Settings (1)");

  press(general, gui::general_page_ids::nowButton);
  const std::time_t collected =
      shownInstant(storedClock(main.dialog().edits().collected().body())).value();
  // Both pickers: the date from the one, the time of day from the other.
  EXPECT_LE(std::abs(collected - std::time(nullptr)), 5);
}

bool undoable(ShownMainDialog& main) {
  return gui::controlById<wxButton>(main.dialog(), ids::undoButton).IsEnabled();
}

bool redoable(ShownMainDialog& main) {
  return gui::controlById<wxButton>(main.dialog(), ids::redoButton).IsEnabled();
}

// The keys as the user types them, wherever the keyboard is.
void typeUndo() {
  wxUIActionSimulator().Char('z', wxMOD_CONTROL);
  pump();
}

void typeRedo() {
  wxUIActionSimulator().Char('z', wxMOD_CONTROL | wxMOD_SHIFT);
  pump();
}

// Edits of every kind, then the keys and the buttons step back to the start and forth to the
// end: the pages, the tab counts and the buttons' states follow each step.
TEST(Edits, UndoAndRedoStepThroughEveryKindOfEdit) {
  ShownMainDialog main;
  gui::EditTracking& edits = main.dialog().edits();
  EXPECT_FALSE(undoable(main));
  EXPECT_FALSE(redoable(main));
  std::vector<SettingsImage> steps{edits.collected()};
  std::vector<std::vector<wxString>> titles{tabTitles(main)};
  const auto took = [&] {
    pump();
    steps.push_back(edits.collected());
    titles.push_back(tabTitles(main));
    EXPECT_TRUE(undoable(main)) << steps.size();
    EXPECT_FALSE(redoable(main)) << steps.size();
  };
  clickOn(radio(main.general(), 1085));  // Auto Power Off "1Min"
  took();
  main.selectTab(4);
  auto& exposure =
      gui::controlById<wxSlider>(main.advanced(), gui::advanced_page_ids::exposureSlider);
  slide(exposure, 5);
  took();
  slide(exposure, 4);
  took();
  press(main.dialog(), ids::pageDefaultsButton);
  took();
  main.selectTab(0);
  auto& date =
      gui::controlById<wxDatePickerCtrl>(main.general(), gui::general_page_ids::datePicker);
  date.SetValue(wxDateTime(1, wxDateTime::Feb, 2016));
  wxDateEvent changed(&date, date.GetValue(), wxEVT_DATE_CHANGED);
  date.GetEventHandler()->ProcessEvent(changed);
  took();
  press(main.general(), gui::general_page_ids::nowButton);
  took();
  press(main.dialog(), ids::revertButton);
  took();
  ASSERT_EQ(steps.size(), 8u);
  EXPECT_EQ(titles[3], (std::vector<wxString>{"General Settings (1)", "1080P Video Settings",
                                              "720P Video Settings", "Photo Settings",
                                              "Advanced Settings (1)"}));

  for (size_t step = steps.size() - 1; step > 0; --step) {
    typeUndo();
    EXPECT_EQ(edits.collected().fileBytes(), steps[step - 1].fileBytes()) << "undo " << step;
    EXPECT_EQ(tabTitles(main), titles[step - 1]) << "undo " << step;
    EXPECT_TRUE(redoable(main));
  }
  EXPECT_FALSE(undoable(main));
  EXPECT_TRUE(radio(main.general(), 1086).GetValue());
  EXPECT_EQ(exposure.GetValue(), 6);
  typeUndo();
  EXPECT_EQ(edits.collected().fileBytes(), steps[0].fileBytes()) << "nothing left to undo";

  for (size_t step = 1; step < steps.size(); ++step) {
    typeRedo();
    EXPECT_EQ(edits.collected().fileBytes(), steps[step].fileBytes()) << "redo " << step;
    EXPECT_EQ(tabTitles(main), titles[step]) << "redo " << step;
  }
  EXPECT_FALSE(redoable(main));

  // The buttons, clicked, do what the keys do; an edit after an undo leaves nothing to redo.
  clickOn(gui::controlById<wxButton>(main.dialog(), ids::undoButton));
  EXPECT_EQ(edits.collected().fileBytes(), steps[6].fileBytes());
  clickOn(gui::controlById<wxButton>(main.dialog(), ids::undoButton));
  EXPECT_EQ(edits.collected().fileBytes(), steps[5].fileBytes());
  clickOn(gui::controlById<wxButton>(main.dialog(), ids::redoButton));
  EXPECT_EQ(edits.collected().fileBytes(), steps[6].fileBytes());
  EXPECT_TRUE(redoable(main));
  clickOn(radio(main.general(), 1087));
  pump();
  EXPECT_FALSE(redoable(main));
  EXPECT_TRUE(undoable(main));
}

// The file a window's Load shows: every odd value of one kind, as a camera may leave it.
struct OddFile {
  Field field;
  std::int32_t code;
  const char* sentence;
};

bool cameraPresent() {
  struct Quiet : MessageSink {
    void showMessage(std::string_view) override {}
  } quiet;
  return detectCamera(*systemDeviceEnumeration(), quiet, cameraPid, cameraVid);
}

// Writes `image` into `folder` under `name` and opens it in the window, as a dropped file.
void openImage(ShownMainDialog& main, const TempFolder& folder, const SettingsImage& image,
               const char* name = "odd.bin") {
  const auto bytes = image.fileBytes();
  writeBytes(folder / name, {bytes.begin(), bytes.end()});
  main.dialog().openFile(folder / name);
}

// The information bar after a Load names exactly the settings `kestro-settings show` marks as
// written back otherwise, with the same values, and what Generate would write is what it
// writes today. These need the camera, simulated (tests/gui/CMakeLists.txt).
TEST(EditsWithCamera, TheBarNamesEveryValueTheWindowCannotShow) {
  if (!cameraPresent()) {
    GTEST_SKIP() << "no camera, not even a simulated one";
  }
  const std::vector<OddFile> files{
      {Field::autoPowerOff, 5,
       "Auto Power Off: the file holds 5, which no choice shows; Generate will write 2Min."},
      {Field::photoSize, 4, nullptr},
      {Field::language, 12,
       "Language: the file holds 12; the list keeps English, which Generate will write."},
      {Field::video720TimeLapse, 40, nullptr},
      {Field::exposure, 20, nullptr},
      {Field::clockYear, 2051, nullptr},
  };
  TempFolder folder;
  ShownMainDialog main;
  const SettingsImage start = startUpImage();
  for (const OddFile& odd : files) {
    SettingsImage loaded = start;
    loaded.body().set(odd.field, odd.code);
    ModalAnswers answers;
    openImage(main, folder, loaded);
    pump();
    EXPECT_TRUE(answers.messages.empty());
    const SettingsImage written = generateAsWindow(loaded, {}, 0);
    const std::vector<UnshownValue> unshown = unshownValues(loaded, written);
    ASSERT_EQ(unshown.size(), 1u);
    const wxString text = main.dialog().notice().text();
    EXPECT_TRUE(text.StartsWith(gui::settingTitle(*unshown[0].key) + ": the file holds ")) << text;
    const wxString shownWritten = gui::valueInWords(*unshown[0].key, unshown[0].written);
    EXPECT_TRUE(text.EndsWith("Generate will write " + shownWritten + ".") ||
                text.Contains("keeps " + shownWritten))
        << text;
    EXPECT_FALSE(text.Contains("\n")) << text;
    if (odd.sentence != nullptr) {
      EXPECT_EQ(text, wxString::FromUTF8(odd.sentence));
    }
    // The clock aside, which the window keeps as the pickers show it, the bytes are those the
    // window's Generate wrote before.
    SettingsImage collected = main.dialog().edits().collected();
    EXPECT_EQ(collected.fileBytes(), written.fileBytes()) << gui::settingTitle(*unshown[0].key);
    EXPECT_EQ(main.dialog().edits().editCount(), 0);
  }
  // A file the window shows whole hides the bar.
  openImage(main, folder, start, "plain.bin");
  pump();
  EXPECT_FALSE(main.dialog().notice().isShown());
}

// Whether GTK would show `window`'s tooltip when the pointer rests on it.
bool offersTooltip(wxWindow& window) {
  return window.GetToolTip() != nullptr &&
         gtk_widget_get_has_tooltip(window.GetConnectWidget()) == TRUE;
}

// When the bar pushes the page down under a pointer that stays where it is, the control that
// comes under it offers no tooltip, which would stand over the controls below (Load and
// Generate); the pointer's first move gives every tooltip back.
TEST(EditsWithCamera, TooltipsWaitForThePointerToMoveAfterTheBarPushesThePageDown) {
  if (!cameraPresent()) {
    GTEST_SKIP() << "no camera, not even a simulated one";
  }
  TempFolder folder;
  ShownMainDialog main;
  wxWindow& now = *main.general().FindWindow(3041);
  wxWindow& revert = *main.dialog().FindWindow(ids::revertButton);
  wxUIActionSimulator pointer;
  const wxPoint resting = now.GetScreenRect().GetBottomLeft() + wxPoint(4, 2);
  pointer.MouseMove(resting);
  pump();
  ASSERT_TRUE(pumpUntil([&now] { return offersTooltip(now); }));
  SettingsImage odd = startUpImage();
  odd.body().set(Field::autoPowerOff, 5);
  ModalAnswers answers;
  openImage(main, folder, odd);
  pump(std::chrono::milliseconds(300));
  ASSERT_TRUE(main.dialog().notice().isShown());
  EXPECT_FALSE(offersTooltip(now));
  EXPECT_FALSE(offersTooltip(revert));
  pointer.MouseMove(resting + wxPoint(3, 1));
  EXPECT_TRUE(pumpUntil([&] { return offersTooltip(now) && offersTooltip(revert); }));
}

// Every word the pages show for a value in English that the language writes otherwise.
std::vector<std::string> englishValueWords() {
  std::vector<std::string> words;
  const auto add = [&words](std::string_view word) {
    const wxString english = wxString::FromUTF8(word.data(), word.size());
    if (english.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") !=
            wxString::npos &&
        wxGetTranslation(english) != english) {
      words.emplace_back(word);
    }
  };
  for (const SettingKey& key : settingKeys()) {
    if (key.kind == KeyKind::optionGroup) {
      for (const CodeButton& button : key.group->buttons) {
        add(button.label);
      }
    }
    for (const std::string_view name : key.names) {
      add(name);
    }
  }
  return words;
}

// Whether `word` stands in `text` as a word of its own, not inside a longer one.
bool containsWord(const std::string& text, const std::string& word) {
  const auto letter = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
  for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
    const std::size_t after = at + word.size();
    if ((at == 0 || !letter(text[at - 1])) && (after == text.size() || !letter(text[after]))) {
      return true;
    }
  }
  return false;
}

class EditsWithCameraInLanguage : public testing::TestWithParam<std::string> {};

// After loading a file with a value no choice shows and making an edit, the information bar and
// the review name every value in the window's language: no English value word stands in them
// where the language has its own, and a code or the clock is said in words. English reads as
// always.
TEST_P(EditsWithCameraInLanguage, TheBarAndTheReviewNameValuesInTheUsersWords) {
  if (!cameraPresent()) {
    GTEST_SKIP() << "no camera, not even a simulated one";
  }
  const InLanguage language(GetParam());
  TempFolder folder;
  ShownMainDialog main;
  SettingsImage loaded = startUpImage();
  loaded.body().set(Field::video1080Audio, 5);
  loaded.body().set(Field::photoQuality, 0);
  ModalAnswers answers;
  openImage(main, folder, loaded);
  pump();
  ASSERT_TRUE(answers.messages.empty());
  // Low quality, an adjective that agrees with quality, and the sharpness one step up.
  main.selectTab(3);
  clickOn(radio(main.photo(), 3024));
  slide(gui::controlById<wxSlider>(main.advanced(), gui::advanced_page_ids::sharpnessSlider), 1);
  std::vector<std::string> shown{main.dialog().notice().text().utf8_string()};
  answers.whileReviewing = [&shown](gui::ReviewDialog& review) {
    for (long row = 0; row < review.rows().GetItemCount(); ++row) {
      for (int column = 1; column < 3; ++column) {
        shown.push_back(review.rows().GetItemText(row, column).utf8_string());
      }
    }
  };
  press(main.dialog(), ids::reviewButton);
  ASSERT_EQ(shown.size(), 7u) << testing::PrintToString(shown);
  for (const std::string& text : shown) {
    EXPECT_EQ(text.find('#'), std::string::npos) << text;
  }
  if (GetParam() == "en") {
    EXPECT_EQ(shown[0],
              "1080P Audio: the file holds 5, which no choice shows; Generate will write ON.");
    return;
  }
  for (const std::string& word : englishValueWords()) {
    for (const std::string& text : shown) {
      EXPECT_FALSE(containsWord(text, word)) << word << " in " << text;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, EditsWithCameraInLanguage,
                         testing::ValuesIn(windowLanguages()), LanguageName());

// Pictures of the bar, the marks, the review and the guard for a person to look at, written
// only when KESTRO_SCREENS_DIR names a folder.
// A Load starts a new history, after the guard asked about the edits it drops; undone edits that
// are still unwritten count for the guard as any others.
TEST(EditsWithCamera, ALoadStartsANewHistory) {
  if (!cameraPresent()) {
    GTEST_SKIP() << "no camera, not even a simulated one";
  }
  TempFolder folder;
  ShownMainDialog main;
  SettingsImage file = main.dialog().edits().collected();
  const auto bytes = file.fileBytes();
  writeBytes(folder / "plain.bin", {bytes.begin(), bytes.end()});
  clickOn(radio(main.general(), 1085));
  clickOn(radio(main.general(), 1087));
  typeUndo();
  ASSERT_TRUE(undoable(main));
  ASSERT_TRUE(redoable(main));
  ModalAnswers answers;
  answers.guardAnswer = wxID_CANCEL;
  main.dialog().openFile(folder / "plain.bin");
  pump();
  EXPECT_EQ(answers.guardsAsked, 1);
  EXPECT_TRUE(undoable(main)) << "a Load the user cancelled keeps the history";
  answers.guardAnswer = wxID_YES;
  main.dialog().openFile(folder / "plain.bin");
  pump();
  EXPECT_EQ(answers.guardsAsked, 2);
  EXPECT_FALSE(undoable(main));
  EXPECT_FALSE(redoable(main));
  typeUndo();
  EXPECT_TRUE(radio(main.general(), 1086).GetValue());
}

TEST(EditsWithCamera, Screenshots) {
  const char* folder = std::getenv("KESTRO_SCREENS_DIR");
  if (folder == nullptr || !cameraPresent()) {
    GTEST_SKIP() << "KESTRO_SCREENS_DIR is not set, or there is no camera";
  }
  const auto shoot = [folder](wxWindow& window, const std::string& name) {
    pump(std::chrono::milliseconds(300));
    const wxRect area = window.GetScreenRect();
    wxExecute(wxString::Format("import -window root -crop %dx%d+%d+%d %s/%s.png", area.GetWidth(),
                               area.GetHeight(), area.GetX(), area.GetY(), folder, name),
              wxEXEC_SYNC);
  };
  TempFolder files;
  ShownMainDialog main;
  SettingsImage odd = startUpImage();
  odd.body().set(Field::autoPowerOff, 5);
  odd.body().set(Field::language, 12);
  openImage(main, files, odd);
  shoot(main.dialog(), "bar");
  clickOn(radio(main.general(), 1085));
  clickOn(radio(main.general(), 1040));
  shoot(main.dialog(), "marks");
  wxTheApp->CallAfter([&] {
    for (wxWindow* window : wxTopLevelWindows) {
      if (auto* review = dynamic_cast<gui::ReviewDialog*>(window)) {
        pumpUntil([review] { return review->IsShownOnScreen(); });
        shoot(*review, "review");
        review->EndModal(wxID_CLOSE);
      }
    }
  });
  press(main.dialog(), ids::reviewButton);
  wxTheApp->CallAfter([&] {
    for (wxWindow* window : wxTopLevelWindows) {
      if (auto* guard = dynamic_cast<wxDialog*>(window);
          guard != nullptr && guard->GetName() == "discard changes") {
        pumpUntil([guard] { return guard->IsShownOnScreen(); });
        shoot(*guard, "guard");
        guard->EndModal(wxID_CANCEL);
      }
    }
  });
  main.dialog().Close();
  pump();
}

}  // namespace
}  // namespace kestro::test
