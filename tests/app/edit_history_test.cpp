#include "app/edit_history.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/memory_pages.h"
#include "app/profile_commands.h"
#include "app/setting_values.h"
#include "app/settings_edit.h"
#include "app/transfer_image.h"
#include "support/command_models.h"
#include "support/sample_image.h"
#include "support/scoped_time_zone.h"
#include "support/temp_folder.h"

namespace kestro {
namespace {

// The window's pages in memory, right after a Load of a file whose every setting has code 1.
struct LoadedWindow {
  LoadedWindow() {
    showImage(loaded, memory.pages, memory.statusLine);
    shown = collected();
  }

  SettingsImage collected() {
    SettingsImage image = loaded;
    collectImage(image, memory.pages);
    return image;
  }

  MemoryPages memory;
  SettingsImage loaded = test::sampleImage(3, 7, 1, {2024, 5, 6, 7, 8, 9});
  SettingsImage shown;
  test::TempFolder folder;
};

using Edit = std::function<void(LoadedWindow&)>;

MemoryRadioButtons& buttonsOf(LoadedWindow& window, PageId page) {
  switch (page) {
    case PageId::video1080:
      return window.memory.video1080Buttons;
    case PageId::video720:
      return window.memory.video720Buttons;
    case PageId::photo:
      return window.memory.photoButtons;
    case PageId::general:
    case PageId::advanced:
      break;
  }
  return window.memory.generalButtons;
}

// A user's click on a button of the group that is not checked.
Edit clickOther(std::string_view name) {
  return [name](LoadedWindow& window) {
    const SettingKey& key = *findKey(name);
    MemoryRadioButtons& buttons = buttonsOf(window, key.page);
    for (const CodeButton& button : key.group->buttons) {
      if (!buttons.isChecked(button.controlId)) {
        buttons.click(button.controlId);
        return;
      }
    }
  };
}

Edit nextItem(MemoryList MemoryPages::*list) {
  return [list](LoadedWindow& window) {
    MemoryList& box = window.memory.*list;
    box.select((box.selectedIndex() + 1) % box.itemCount());
  };
}

// One step of the slider's, as an arrow key makes it.
Edit sliderStep(MemorySlider MemoryPages::*slider) {
  return [slider](LoadedWindow& window) {
    MemorySlider& control = window.memory.*slider;
    const int position = control.getPos();
    control.setPos(position < control.maximum() ? position + 1 : position - 1);
  };
}

Edit movePicker(MemoryPicker MemoryPages::*picker, std::time_t by) {
  return [picker, by](LoadedWindow& window) {
    MemoryPicker& control = window.memory.*picker;
    control.setTime(control.getTime() + by);
  };
}

Edit now() {
  return [](LoadedWindow& window) {
    setClockNow(window.memory.pages, test::localInstantOf(2026, 12, 18, 6, 0, 0));
  };
}

Edit revertEverything() {
  return [](LoadedWindow& window) { revertAll(window.memory.pages, window.shown); };
}

Edit reviewRevert(std::string_view name) {
  return [name](LoadedWindow& window) {
    revertSetting(window.memory.pages, *findKey(name), window.shown);
  };
}

Edit pageDefaults(PageId page) {
  return
      [page](LoadedWindow& window) { setPageDefaults(window.memory.pages, page, window.loaded); };
}

// "Apply profile..." with a profile that sets two settings of two pages to their first choices.
Edit applyProfile() {
  return [](LoadedWindow& window) {
    const auto path = window.folder / "club.json";
    std::ofstream(path) << R"({"photo.self_timer": ")"
                        << choicesFor(*findKey("photo.self_timer"))[0]
                        << R"(", "advanced.exposure": ")"
                        << choicesFor(*findKey("advanced.exposure"))[0] << "\"}";
    test::MessageSinkModel messages;
    test::ProfileDialogsModel dialogs;
    dialogs.applyAnswers.push_back(path);
    ProfileCommands(window.loaded, window.memory.pages, messages, dialogs).onApplyProfile();
    ASSERT_TRUE(messages.shown.empty()) << messages.shown[0];
  };
}

// Each sequence is made edit by edit, each edit a step; then undone to the Load and redone to
// the end, the pages showing exactly each step on the way and each undo or redo naming what its
// step changed. A new edit after an undo drops what could have been redone.
TEST(EditHistory, UndoAndRedoWalkEverySequenceOfEditsBackAndForth) {
  const test::ScopedTimeZone zone("Europe/Berlin");
  const struct {
    const char* name;
    std::vector<Edit> edits;
  } sequences[] = {
      {"every kind of control",
       {clickOther("general.image_flip"), nextItem(&MemoryPages::languageBox),
        nextItem(&MemoryPages::video720TimeLapse), sliderStep(&MemoryPages::exposureSlider),
        sliderStep(&MemoryPages::exposureSlider), movePicker(&MemoryPages::datePicker, 86400 * 3),
        movePicker(&MemoryPages::timePicker, 3600), now(), clickOther("video1080.movie_quality")}},
      {"revert",
       {clickOther("photo.photo_size"), sliderStep(&MemoryPages::sharpnessSlider), now(),
        revertEverything(), clickOther("photo.photo_size")}},
      {"a review row's revert",
       {clickOther("general.image_flip"), clickOther("general.tv_mode"),
        reviewRevert("general.image_flip"), reviewRevert("general.tv_mode")}},
      {"page defaults",
       {clickOther("photo.photo_quality"), pageDefaults(PageId::photo),
        pageDefaults(PageId::advanced), clickOther("photo.photo_quality")}},
      {"a profile", {sliderStep(&MemoryPages::contrastSlider), applyProfile(), revertEverything()}},
  };
  for (const auto& sequence : sequences) {
    SCOPED_TRACE(sequence.name);
    LoadedWindow window;
    EditHistory history;
    history.start(window.shown);
    std::vector<SettingsImage> steps{window.shown};
    for (const Edit& edit : sequence.edits) {
      edit(window);
      steps.push_back(window.collected());
      ASSERT_TRUE(history.record(steps.back()))
          << "edit " << steps.size() - 1 << " changed nothing";
      // Looking again without an edit is no step.
      EXPECT_FALSE(history.record(window.collected()));
    }
    EXPECT_FALSE(history.canRedo());
    for (size_t step = steps.size() - 1; step > 0; --step) {
      ASSERT_TRUE(history.canUndo());
      const std::vector<SettingDifference> undone = history.undo(window.memory.pages);
      EXPECT_EQ(window.collected().fileBytes(), steps[step - 1].fileBytes()) << "undo " << step;
      const std::vector<SettingDifference> made = settingDifferences(steps[step - 1], steps[step]);
      ASSERT_EQ(undone.size(), made.size());
      for (size_t i = 0; i < made.size(); ++i) {
        EXPECT_EQ(undone[i].key, made[i].key);
        EXPECT_EQ(undone[i].after, made[i].after);
      }
      EXPECT_FALSE(history.record(window.collected()));
    }
    EXPECT_FALSE(history.canUndo());
    EXPECT_TRUE(history.undo(window.memory.pages).empty());
    for (size_t step = 1; step < steps.size(); ++step) {
      ASSERT_TRUE(history.canRedo());
      EXPECT_FALSE(history.redo(window.memory.pages).empty());
      EXPECT_EQ(window.collected().fileBytes(), steps[step].fileBytes()) << "redo " << step;
    }
    EXPECT_TRUE(history.redo(window.memory.pages).empty());
    // A new edit where a step was undone takes the place of what followed it.
    history.undo(window.memory.pages);
    clickOther("general.date_format")(window);
    EXPECT_TRUE(history.record(window.collected()));
    EXPECT_FALSE(history.canRedo());
    history.undo(window.memory.pages);
    EXPECT_EQ(window.collected().fileBytes(), steps[steps.size() - 2].fileBytes());
  }
}

// A new history (a Load, a Generate) has nothing to undo, whatever came before it.
TEST(EditHistory, StartingAgainForgetsEveryStep) {
  LoadedWindow window;
  EditHistory history;
  history.start(window.shown);
  clickOther("general.image_flip")(window);
  ASSERT_TRUE(history.record(window.collected()));
  history.start(window.collected());
  EXPECT_FALSE(history.canUndo());
  EXPECT_FALSE(history.canRedo());
  EXPECT_TRUE(history.undo(window.memory.pages).empty());
}

}  // namespace
}  // namespace kestro
