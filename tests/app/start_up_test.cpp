/*
 * Checks the state right after start-up. applyStartUpDefaults fills the page models with their
 * buttons and lists, and collectImage turns those pages into the bytes of a settings file. The
 * tests read the defaults from the pages, follow them into the 380 file bytes, and map tab numbers
 * to pages. Button ids and stored codes are checked separately, because the pages hold both and
 * they must agree.
 */
#include "app/start_up.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/transfer_image.h"
#include "settings/settings_image.h"
#include "support/model_pages.h"
#include "support/scoped_time_zone.h"

namespace kestro::test {
namespace {

// The position of a text is the code stored for it, so the order matters as much as the wording.
// Index 0, English, is the start-up selection.
const std::vector<std::string> languageTexts{"English",     "France",  "Espana",    "Portuguesa",
                                             "Deutschland", "Italy",   "S Chinese", "T Chinese",
                                             "Russian",     "Japanese"};
const std::vector<std::string> timeLapseTexts{"OFF", "0.25s", "0.5s", "1s",
                                              "2s",  "5s",    "10s",  "30s"};

TEST(StartUp, EveryPageShowsItsDefaults) {
  ModelPages pages;
  applyStartUpDefaults(pages.pages);

  // YMD, 50Hz, NTSC, 30s, image flip OFF, power-on recording ON, MOV.
  EXPECT_EQ(pages.generalButtons.checkedIds(),
            (std::vector<int>{1022, 1039, 1086, 2033, 2038, 3025, 3026}));
  // Super, 5Min, audio ON, date stamp, WDR and loop recording OFF.
  EXPECT_EQ(pages.video1080Buttons.checkedIds(),
            (std::vector<int>{1063, 1066, 1069, 1076, 1079, 1080}));
  // The same, and 60FPS.
  EXPECT_EQ(pages.video720Buttons.checkedIds(),
            (std::vector<int>{1034, 1036, 1043, 2017, 2023, 2026, 2028}));
  // 2304x1536, Super, photo stamp ON, self timer OFF, continue shot OFF.
  EXPECT_EQ(pages.photoButtons.checkedIds(), (std::vector<int>{1017, 3022, 3027, 3029, 3030}));

  const GeneralSettings& general = pages.general;
  // Code 0 does not mean OFF everywhere: power-on recording is ON with code 0, while autoPowerOff
  // has 1 for its 30s.
  EXPECT_EQ(
      (std::vector{general.dateFormat, general.lightFrequency, general.tvMode, general.autoPowerOff,
                   general.imageFlip, general.powerOnRecording, general.videoType}),
      (std::vector<std::int32_t>{0, 0, 0, 1, 0, 0, 0}));
  // movieCycle 2 stands for 5Min and audio 1 for ON.
  EXPECT_EQ((std::vector{pages.video1080.movieQuality, pages.video1080.movieCycle,
                         pages.video1080.audio, pages.video1080.dateStamp, pages.video1080.movieWdr,
                         pages.video1080.loopRecording}),
            (std::vector<std::int32_t>{0, 2, 1, 0, 0, 0}));
  EXPECT_EQ((std::vector{pages.video720.movieQuality, pages.video720.movieCycle,
                         pages.video720.audio, pages.video720.dateStamp, pages.video720.movieWdr,
                         pages.video720.loopRecording, pages.video720.frameRate}),
            (std::vector<std::int32_t>{0, 2, 1, 0, 0, 0, 0}));
  const PhotoSettings& photo = pages.photo;
  EXPECT_EQ((std::vector{photo.photoSize, photo.photoQuality, photo.photoStamp, photo.selfTimer,
                         photo.continuousShot}),
            (std::vector<std::int32_t>{3, 0, 1, 0, 0}));

  EXPECT_EQ(pages.languageBox.items(), languageTexts);
  EXPECT_EQ(pages.languageBox.selectedIndex(), 0);
  for (const MemoryList* list : {&pages.video1080TimeLapse, &pages.video720TimeLapse}) {
    EXPECT_EQ(list->items(), timeLapseTexts);
    EXPECT_EQ(list->selectedIndex(), 0);
  }
}

TEST(StartUp, GenerateRightAfterStartUpWritesTheDefaults) {
  // The zone must be fixed before localInstantOf runs, since the pickers hold instants that
  // collecting turns back into local fields.
  ScopedTimeZone zone("UTC");
  SettingsImage image;
  image.reset();
  ModelPages pages;
  pages.advanced.setUpSliders();
  applyStartUpDefaults(pages.pages);
  // The pickers get different days and times to show which half comes from which: 29 February 2024
  // from the date picker, 07:08:09 from the time picker.
  pages.datePicker.setTime(localInstantOf(2024, 2, 29, 23, 59, 58));
  pages.timePicker.setTime(localInstantOf(2024, 3, 1, 7, 8, 9));

  collectImage(image, pages.pages);

  // Starts as all zeros, so each byte not set below is asserted to be zero as well.
  std::array<std::uint8_t, 380> expected{};
  const std::string signature = "Daraz008";
  std::copy(signature.begin(), signature.end(), expected.begin());
  // The signature closes the file too: 372 + 8 = 380.
  std::copy(signature.begin(), signature.end(), expected.begin() + 372);
  // Writes a single byte. Numbers are stored low byte first, so a value below 256 needs one call,
  // while 2024 = 0x07E8 needs two, 0xE8 and then 0x07.
  const auto put = [&expected](std::size_t fileOffset, std::uint8_t value) {
    expected[fileOffset] = value;
  };
  put(176, 3);     // photoSize
  put(184, 1);     // photoStamp
  put(208, 2);     // video720Cycle
  put(220, 1);     // video720Audio
  put(252, 2);     // video1080Cycle
  put(264, 1);     // video1080Audio
  put(316, 0xE8);  // clockYear 2024, low byte
  put(317, 0x07);  // clockYear 2024, high byte
  put(320, 2);     // clockMonth
  put(324, 29);    // clockDay
  put(328, 7);     // clockHour
  put(332, 8);     // clockMinute
  put(336, 9);     // clockSecond
  put(340, 1);     // autoPowerOff
  put(348, 2);     // sharpness
  put(352, 6);     // exposure
  put(356, 2);     // contrast
  put(360, 2);     // saturation
  put(364, 4);     // colorOption
  EXPECT_EQ(image.fileBytes(), expected);
}

TEST(StartUp, EveryTabShowsItsPageAndAnythingElseTheGeneralPage) {
  // The lowest int is written as a subtraction because the literal 2147483648 does not fit a
  // 32-bit int.
  const struct {
    int selection;
    PageId page;
  } cases[] = {
      {0, PageId::general},  {1, PageId::video1080},
      {2, PageId::video720}, {3, PageId::photo},
      {4, PageId::advanced}, {-1, PageId::general},
      {5, PageId::general},  {-2147483647 - 1, PageId::general},
  };
  for (const auto& row : cases) {
    EXPECT_EQ(pageForTab(row.selection), row.page) << row.selection;
  }
}

}  // namespace
}  // namespace kestro::test
