#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <wx/slider.h>

#include "app/memory_controls.h"
#include "app/transfer_image.h"
#include "gui/controls/control_ids.h"
#include "gui/controls/radio_buttons_wx.h"
#include "gui/layouts/resource_window.h"
#include "gui_test_support.h"
#include "settings/settings_image.h"

namespace kestro::test {
namespace {

// Only the General page's controls exist until another page is first shown.
bool onlyGeneralBuilt(ShownMainDialog& main) {
  for (size_t tab = 1; tab < 5; ++tab) {
    if (!main.tabs().GetPage(tab)->GetChildren().empty()) {
      return false;
    }
  }
  return !main.tabs().GetPage(0)->GetChildren().empty();
}

// The dialog's page logic, reached without building any page's controls.
SettingsPages pagesOf(ShownMainDialog& main) {
  wxNotebook& tabs = main.tabs();
  return {dynamic_cast<gui::GeneralPage&>(*tabs.GetPage(0)).logic(),
          dynamic_cast<gui::Video1080Page&>(*tabs.GetPage(1)).logic(),
          dynamic_cast<gui::Video720Page&>(*tabs.GetPage(2)).logic(),
          dynamic_cast<gui::PhotoPage&>(*tabs.GetPage(3)).logic(),
          dynamic_cast<gui::AdvancedPage&>(*tabs.GetPage(4)).logic()};
}

void showEveryTab(ShownMainDialog& main) {
  for (int tab : {1, 2, 3, 4, 0}) {
    main.selectTab(tab);
  }
}

enum class Opened { never, beforeLoad, betweenLoadAndGenerate };

// What the Load and Generate commands do once their files are chosen: the file goes into the
// image and onto the pages, then the pages go back into the image, whose bytes are written.
std::array<std::uint8_t, imageSize> loadThenGenerate(
    const std::array<std::uint8_t, imageSize>& file, Opened opened) {
  ShownMainDialog main;
  SettingsPages pages = pagesOf(main);
  MemoryStatusLine status;
  SettingsImage image;
  image.reset();
  if (opened == Opened::beforeLoad) {
    showEveryTab(main);
  }
  EXPECT_EQ(image.load(file), LoadResult::wholeFile);
  showImage(image, pages, status);
  if (opened == Opened::betweenLoadAndGenerate) {
    showEveryTab(main);
  }
  collectImage(image, pages);
  if (opened == Opened::never) {
    EXPECT_TRUE(onlyGeneralBuilt(main));
  }
  return image.fileBytes();
}

// A settings file whose every field differs from its start-up default, with codes that no button
// shows, slider positions beyond their ends and list indexes outside their lists among them, and
// bytes the tool does not understand around them.
std::array<std::uint8_t, imageSize> unusualFile(bool oddCodes) {
  SettingsImage image;
  image.reset();
  std::array<std::uint8_t, imageSize> file = image.fileBytes();
  for (size_t at = 8; at < imageSize - 8; ++at) {
    file[at] = static_cast<std::uint8_t>(at * 7);
  }
  EXPECT_EQ(image.load(file), LoadResult::wholeFile);
  SettingsBody& body = image.body();
  struct Value {
    Field field;
    std::int32_t listed;
    std::int32_t odd;
  };
  // clang-format off
  const std::vector<Value> values{
      // field                          a listed code  an odd one
      {Field::photoSize,                6,             4},
      {Field::photoQuality,             2,             9},
      {Field::photoStamp,               0,             -1},
      {Field::continuousShot,           2,             7},
      {Field::selfTimer,                3,             -5},
      {Field::video720Quality,          1,             3},
      {Field::video720Cycle,            5,             0},
      {Field::video720LoopRecording,    1,             7},
      {Field::video720Wdr,              1,             2},
      {Field::video720Audio,            0,             6},
      {Field::video720DateStamp,        1,             -2},
      {Field::video720FrameRate,        1,             5},
      {Field::video720TimeLapse,        6,             8},
      {Field::videoType,                2,             3},
      {Field::video1080Quality,         2,             -1},
      {Field::video1080Cycle,           4,             6},
      {Field::video1080LoopRecording,   1,             -3},
      {Field::video1080Wdr,             1,             4},
      {Field::video1080Audio,           0,             2},
      {Field::video1080DateStamp,       1,             9},
      {Field::video1080TimeLapse,       3,             -1},
      {Field::dateFormat,               2,             3},
      {Field::language,                 7,             10},
      {Field::lightFrequency,           1,             2},
      {Field::tvMode,                   1,             -1},
      {Field::imageFlip,                1,             5},
      {Field::autoPowerOff,             3,             5},
      {Field::powerOnRecording,         1,             8},
      {Field::sharpness,                4,             9},
      {Field::exposure,                 11,            13},
      {Field::contrast,                 0,             -4},
      {Field::saturation,               3,             100},
      {Field::colorOption,              7,             -1},
      {Field::whiteBalance,             5,             6},
  };
  // clang-format on
  for (const Value& value : values) {
    body.set(value.field, oddCodes ? value.odd : value.listed);
  }
  const std::array<std::pair<Field, std::int32_t>, 6> clock{{{Field::clockYear, 2044},
                                                             {Field::clockMonth, 2},
                                                             {Field::clockDay, 29},
                                                             {Field::clockHour, 23},
                                                             {Field::clockMinute, 7},
                                                             {Field::clockSecond, 41}}};
  for (const auto& [field, value] : clock) {
    body.set(field, value);
  }
  return image.fileBytes();
}

// Building a page's controls late must change nothing the user gets: Load followed by Generate
// writes the same bytes whether the other pages were never shown, shown before the Load, or
// shown between the Load and the Generate.
TEST(LazyPages, LoadThenGenerateGivesTheSameBytesWhicheverPagesWereShown) {
  for (const bool oddCodes : {false, true}) {
    const auto file = unusualFile(oddCodes);
    const auto neverShown = loadThenGenerate(file, Opened::never);
    EXPECT_EQ(neverShown, loadThenGenerate(file, Opened::beforeLoad)) << "odd codes " << oddCodes;
    EXPECT_EQ(neverShown, loadThenGenerate(file, Opened::betweenLoadAndGenerate))
        << "odd codes " << oddCodes;
    if (!oddCodes) {
      // Every byte comes back, apart from the copy of the video type that Generate refreshes.
      SettingsImage expected;
      expected.reset();
      ASSERT_EQ(expected.load(file), LoadResult::wholeFile);
      expected.body().set(Field::videoTypeCopy, expected.body().get(Field::videoType));
      EXPECT_EQ(neverShown, expected.fileBytes());
    }
  }
}

// A page first shown after a Load shows the loaded values, not its start-up defaults.
TEST(LazyPages, APageFirstShownAfterALoadShowsTheLoadedValues) {
  ShownMainDialog main;
  SettingsPages pages = pagesOf(main);
  MemoryStatusLine status;
  SettingsImage image;
  image.reset();
  ASSERT_EQ(image.load(unusualFile(false)), LoadResult::wholeFile);
  showImage(image, pages, status);
  ASSERT_TRUE(onlyGeneralBuilt(main));

  main.selectTab(3);
  EXPECT_TRUE(radio(main.photo(), 1019).GetValue());   // photo size 6: "640x480"
  EXPECT_FALSE(radio(main.photo(), 1017).GetValue());  // not the default "2304x1536"
  main.selectTab(2);
  EXPECT_EQ(gui::controlById<wxChoice>(main.video720(), 1061).GetSelection(), 6);
  main.selectTab(4);
  EXPECT_EQ(gui::controlById<wxSlider>(main.advanced(), gui::advanced_page_ids::exposureSlider)
                .GetValue(),
            11);  // exposure
}

// Once the window is up, its idle time builds the other pages, one per idle turn in tab order,
// and then hands the window its large icons.
TEST(LazyPages, IdleTimeBuildsTheOtherPagesOnceTheWindowIsUp) {
  ShownMainDialog main;
  ASSERT_TRUE(onlyGeneralBuilt(main));
  pagesOf(main).advanced.exposureSlider.setPos(9);
  const wxIconBundle titleBarIcons = main.dialog().GetIcons();
  EXPECT_EQ(titleBarIcons.GetIconCount(), 5U);
  for (size_t tab = 1; tab < 5; ++tab) {
    idleTurn();
    EXPECT_FALSE(main.tabs().GetPage(tab)->GetChildren().empty()) << "tab " << tab;
    if (tab + 1 < 5) {
      EXPECT_TRUE(main.tabs().GetPage(tab + 1)->GetChildren().empty()) << "tab " << tab + 1;
    }
  }
  EXPECT_EQ(main.dialog().GetIcons().GetIconCount(), 5U);
  idleTurn();
  const wxIconBundle allIcons = main.dialog().GetIcons();
  EXPECT_EQ(allIcons.GetIconCount(), 7U);
  EXPECT_EQ(allIcons.GetIcon(256, wxIconBundle::FALLBACK_NONE).GetWidth(), 256);
  // A page built in idle time shows what its logic held before, as one built on demand does.
  main.selectTab(4);
  EXPECT_EQ(gui::controlById<wxSlider>(main.advanced(), gui::advanced_page_ids::exposureSlider)
                .GetValue(),
            9);
}

// The kept states reach the built buttons as they were set: a group cleared of every button shows
// none, though the toolkit builds each group with its first button checked.
TEST(LazyPages, KeptRadioStatesReachTheBuiltButtonsExactly) {
  ShownMainDialog main;
  gui::WxRadioButtons buttons;
  const std::vector<int> photoSize{1017, 1020, 1018, 1019};
  const std::vector<int> selfTimer{3029, 4030, 3031, 2032};
  for (int id : photoSize) {
    buttons.setCheck(id, false);
  }
  for (int id : selfTimer) {
    buttons.setCheck(id, id == 3031);
  }
  EXPECT_FALSE(buttons.isChecked(1017));
  EXPECT_TRUE(buttons.isChecked(3031));

  auto* controls = new gui::ResourcePanel(&main.dialog(), "photo_page");
  controls->Hide();
  buttons.attach(*controls);
  for (int id : photoSize) {
    EXPECT_FALSE(radio(*controls, id).GetValue()) << id;
    EXPECT_FALSE(buttons.isChecked(id)) << id;
  }
  for (int id : selfTimer) {
    EXPECT_EQ(radio(*controls, id).GetValue(), id == 3031) << id;
  }
}

}  // namespace
}  // namespace kestro::test
