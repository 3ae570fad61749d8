/*
 * Checks both directions between the settings image and the dialog: showImage puts the image's
 * fields into the page models and the status line, and collectImage writes the pages back into the
 * image. The tests load codes, show, collect and compare, with values inside and outside the
 * ranges of clocks, lists, sliders and button groups. The last one sends random valid images
 * through the round trip and compares all 380 bytes.
 */
#include "app/transfer_image.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ctime>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "app/start_up.h"
#include "settings/settings_image.h"
#include "support/model_pages.h"
#include "support/scoped_time_zone.h"

namespace kestro::test {
namespace {

// The main dialog right after start-up, with a reset image.
class TransferTest : public testing::Test {
 protected:
  TransferTest() {
    image.reset();
    pages.advanced.setUpSliders();
    applyStartUpDefaults(pages.pages);
  }

  void show() { showImage(image, pages.pages, statusLine); }
  void collect() { collectImage(image, pages.pages); }
  SettingsBody& body() { return image.body(); }

  SettingsImage image;
  ModelPages pages;
  MemoryStatusLine statusLine;
};

TEST_F(TransferTest, ShowPutsTheFirmwareVersionIntoTheStatusLine) {
  const struct {
    const char* what;
    std::vector<std::uint8_t> firmware;
    std::string statusText;
  } cases[] = {
      {"short text", {'V', '1', '.', '0'}, "KESTRO Configuration! FW ver:V1.0"},
      {"empty field", {}, "KESTRO Configuration! FW ver:"},
      {"stops at the first zero", {'A', 0, 'B'}, "KESTRO Configuration! FW ver:A"},
      {"32 bytes, no zero", std::vector<std::uint8_t>(32, 'x'),
       "KESTRO Configuration! FW ver:" + std::string(32, 'x')},
      // High bytes widen to U+FF80..U+FFFF, three UTF-8 bytes each.
      {"high bytes",
       {0xE9, 0x80, 0xFF},
       "KESTRO Configuration! FW ver:\xEF\xBF\xA9\xEF\xBE\x80\xEF\xBF\xBF"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.what);
    // Rows copy only as many bytes as they have, so without the reset a longer text from an
    // earlier row would remain behind a shorter one.
    image.reset();
    std::copy(row.firmware.begin(), row.firmware.end(), body().bytes.begin() + 40);
    // Showing must leave the image untouched, so the bytes are compared before and after.
    const auto before = image.fileBytes();
    show();
    EXPECT_EQ(statusLine.text, row.statusText);
    EXPECT_EQ(image.fileBytes(), before);
  }
}

// year, month, day, hour, minute, second
using Clock = std::array<std::int32_t, 6>;

// The order of the fields has to match that of Clock, since both are walked with the same index.
void setClock(SettingsBody& body, const Clock& clock) {
  const Field fields[] = {Field::clockYear, Field::clockMonth,  Field::clockDay,
                          Field::clockHour, Field::clockMinute, Field::clockSecond};
  for (std::size_t i = 0; i < clock.size(); ++i) {
    body.set(fields[i], clock[i]);
  }
}

Clock clockOf(const SettingsBody& body) {
  return {body.get(Field::clockYear), body.get(Field::clockMonth),  body.get(Field::clockDay),
          body.get(Field::clockHour), body.get(Field::clockMinute), body.get(Field::clockSecond)};
}

constexpr std::int32_t int32Min = std::numeric_limits<std::int32_t>::min();
// Expected whenever a clock field is outside its range: the whole clock is replaced, not just the
// bad field.
const Clock fallbackClock{2015, 5, 15, 12, 0, 0};

// clang-format off
const struct {
  const char* what;
  // Each field is held to its own range, with days up to 31 in any month. 31 April therefore
  // passes and rolls over to 1 May, while hour 24 does not roll into the next day but brings the
  // fallback.
  Clock loaded;
  Clock shown;
} clockCases[] = {
    {"ordinary",                   {2015, 7, 1, 12, 34, 56},   {2015, 7, 1, 12, 34, 56}},
    {"first valid instant",        {2000, 1, 1, 0, 0, 0},      {2000, 1, 1, 0, 0, 0}},
    {"last valid instant",         {2050, 12, 31, 23, 59, 59}, {2050, 12, 31, 23, 59, 59}},
    {"winter in a summer zone",    {2015, 12, 24, 18, 0, 0},   {2015, 12, 24, 18, 0, 0}},
    {"31 April rolls over",        {2015, 4, 31, 10, 20, 30},  {2015, 5, 1, 10, 20, 30}},
    {"30 February rolls over",     {2015, 2, 30, 8, 0, 0},     {2015, 3, 2, 8, 0, 0}},
    {"30 February in a leap year", {2016, 2, 30, 8, 0, 0},     {2016, 3, 1, 8, 0, 0}},
    {"year 1999",                  {1999, 12, 31, 23, 59, 59}, fallbackClock},
    {"year 2051",                  {2051, 1, 1, 0, 0, 0},      fallbackClock},
    {"month 0",                    {2015, 0, 1, 0, 0, 0},      fallbackClock},
    {"month 13",                   {2015, 13, 1, 0, 0, 0},     fallbackClock},
    {"day 0",                      {2015, 1, 0, 0, 0, 0},      fallbackClock},
    {"day 32",                     {2015, 1, 32, 0, 0, 0},     fallbackClock},
    {"hour 24",                    {2015, 1, 1, 24, 0, 0},     fallbackClock},
    {"minute 60",                  {2015, 1, 1, 0, 60, 0},     fallbackClock},
    {"second 60",                  {2015, 1, 1, 0, 0, 60},     fallbackClock},
    {"negative year",              {-2015, 1, 1, 0, 0, 0},     fallbackClock},
    {"negative hour",              {2015, 1, 1, -1, 0, 0},     fallbackClock},
    {"negative second",            {2015, 1, 1, 0, 0, -1},     fallbackClock},
    {"smallest int32 day",         {2015, 1, int32Min, 0, 0, 0}, fallbackClock},
    {"all zero",                   {0, 0, 0, 0, 0, 0},         fallbackClock},
};
// clang-format on

TEST_F(TransferTest, TheClockShowsOnBothPickersAndComesBackFromThem) {
  // Berlin has summer time and UTC has none, so an hour gained or lost between showing and
  // collecting would turn up in Berlin even if UTC passes.
  for (const char* zone : {"UTC", "Europe/Berlin"}) {
    ScopedTimeZone scopedZone(zone);
    for (const auto& row : clockCases) {
      SCOPED_TRACE(testing::Message() << zone << ": " << row.what);
      setClock(body(), row.loaded);
      show();
      const Clock& c = row.shown;
      const std::time_t expected = localInstantOf(c[0], c[1], c[2], c[3], c[4], c[5]);
      EXPECT_EQ(pages.datePicker.getTime(), expected);
      EXPECT_EQ(pages.timePicker.getTime(), expected);
      collect();
      // Compared with the shown clock rather than the loaded one: collecting stores the corrected
      // values, so 31 April is saved as 1 May.
      EXPECT_EQ(clockOf(body()), row.shown);
    }
  }
}

// In Berlin 02:59:58 does not exist on 29 March 2020, when the clock jumps from 02:00 to 03:00.
// The expected result still has it, so the fields must come from each picker separately and not
// pass through one combined instant.
TEST_F(TransferTest, DateComesFromTheDatePickerAndTimeFromTheTimePicker) {
  ScopedTimeZone zone("Europe/Berlin");
  pages.datePicker.setTime(localInstantOf(2020, 3, 29, 23, 30, 0));
  pages.timePicker.setTime(localInstantOf(2031, 10, 26, 2, 59, 58));
  collect();
  EXPECT_EQ(clockOf(body()), (Clock{2020, 3, 29, 2, 59, 58}));
}

TEST_F(TransferTest, PickersWithoutALocalTimeCollectZeroDateAndNoTime) {
  static_assert(sizeof(std::time_t) == 8, "the far instants below need a 64-bit time_t");
  ScopedTimeZone zone("UTC");
  // The largest time_t lies so far ahead that its year does not fit the int in std::tm, so the
  // conversion to local time fails.
  const std::time_t unconvertible = std::numeric_limits<std::time_t>::max();
  // Converts, but its year does not fit the 32-bit field.
  const std::time_t pastInt32Years = static_cast<std::time_t>(
      (std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1000 - 1970) * 31556952);
  // A failed date gives 0 in its three fields and a failed time gives -1 in its three. The last
  // row does convert, because std::tm counts years from 1900: a year near 2147484647 is held as
  // about 2147482747, which fits an int, but the full year exceeds 2147483647, so the date is
  // collected as zeros. Instant 0 in UTC gives the other picker 1 January 1970, 00:00:00.
  const struct {
    const char* what;
    std::time_t date;
    std::time_t time;
    Clock collected;
  } cases[] = {
      {"date picker", unconvertible, 0, {0, 0, 0, 0, 0, 0}},
      {"time picker", 0, unconvertible, {1970, 1, 1, -1, -1, -1}},
      {"year past the field", pastInt32Years, 0, {0, 0, 0, 0, 0, 0}},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.what);
    pages.datePicker.setTime(row.date);
    pages.timePicker.setTime(row.time);
    collect();
    EXPECT_EQ(clockOf(body()), row.collected);
  }
}

TEST_F(TransferTest, ListIndexesSelectTheirEntryAndOthersKeepTheSelection) {
  const struct {
    const char* what;
    Field field;
    MemoryList ModelPages::*list;
    std::int32_t before;
    std::int32_t loaded;
    int selected;
  } cases[] = {
      {"language 9", Field::language, &ModelPages::languageBox, 0, 9, 9},
      {"language 10", Field::language, &ModelPages::languageBox, 4, 10, 4},
      {"language -1", Field::language, &ModelPages::languageBox, 4, -1, 4},
      {"720P time lapse 3", Field::video720TimeLapse, &ModelPages::video720TimeLapse, 0, 3, 3},
      {"1080P time lapse 6", Field::video1080TimeLapse, &ModelPages::video1080TimeLapse, 0, 6, 6},
      {"1080P time lapse 8", Field::video1080TimeLapse, &ModelPages::video1080TimeLapse, 2, 8, 2},
      {"1080P time lapse -1", Field::video1080TimeLapse, &ModelPages::video1080TimeLapse, 2, -1, 2},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.what);
    // The first show sets the starting selection, so that an index without an entry can be seen to
    // leave it alone: with 4 selected, language 10 keeps 4, and collecting then overwrites the 10
    // with 4.
    body().set(row.field, row.before);
    show();
    body().set(row.field, row.loaded);
    show();
    EXPECT_EQ((pages.*row.list).selectedIndex(), row.selected);
    collect();
    EXPECT_EQ(body().get(row.field), row.selected);
  }
}

TEST_F(TransferTest, AListWithoutASelectionCollectsMinusOne) {
  // Collecting stores the missing selection as it is instead of turning it into a valid index such
  // as 0.
  pages.video720TimeLapse.select(-1);
  collect();
  EXPECT_EQ(body().get(Field::video720TimeLapse), -1);
}

TEST_F(TransferTest, SliderValuesOutsideTheRangeComeBackAsTheNearerEnd) {
  // The exposure slider ends at 12, so 20 becomes 12, and sharpness -3 becomes 0. The slider
  // position is what gets collected, so the loaded number is lost from the image.
  body().set(Field::exposure, 20);
  body().set(Field::sharpness, -3);
  body().set(Field::whiteBalance, int32Min);
  show();
  EXPECT_EQ(pages.exposureSlider.getPos(), 12);
  EXPECT_EQ(pages.sharpnessSlider.getPos(), 0);
  collect();
  EXPECT_EQ(body().get(Field::exposure), 12);
  EXPECT_EQ(body().get(Field::sharpness), 0);
  EXPECT_EQ(body().get(Field::whiteBalance), 0);
}

TEST_F(TransferTest, LoopRecordingShowsAnyNonZeroCodeAsOn) {
  body().set(Field::video720LoopRecording, 2);
  body().set(Field::video1080LoopRecording, -1);
  show();
  // The page model keeps the raw 2 after showing, while the buttons can only show ON, which is
  // 1037. Collecting stores 1 for ON, so neither 2 nor -1 is preserved.
  EXPECT_EQ(pages.video720.loopRecording, 2);
  EXPECT_EQ(pages.video720Buttons.checkedInGroupOf(1036), std::vector<int>{1037});
  EXPECT_EQ(pages.video1080Buttons.checkedInGroupOf(1066), std::vector<int>{1067});
  collect();
  EXPECT_EQ(body().get(Field::video720LoopRecording), 1);
  EXPECT_EQ(body().get(Field::video1080LoopRecording), 1);
}

TEST_F(TransferTest, CodesWithoutAButtonComeBackAsWhatTheGroupShows) {
  // Loading 2 first gives the group a known button. Code 7 has none, so the group stays where it
  // was and collecting brings back 2.
  body().set(Field::continuousShot, 2);
  show();
  body().set(Field::continuousShot, 7);
  body().set(Field::autoPowerOff, 5);
  body().set(Field::videoType, 9);
  // The loaded copy does not survive: collecting writes the videoType result, here 1, over the
  // 123.
  body().set(Field::videoTypeCopy, 123);
  show();
  collect();
  EXPECT_EQ(body().get(Field::continuousShot), 2);
  EXPECT_EQ(body().get(Field::autoPowerOff), 4);
  EXPECT_EQ(body().get(Field::videoType), 1);
  EXPECT_EQ(body().get(Field::videoTypeCopy), 1);
}

// Every code a field can be written with.
std::vector<std::int32_t> codes(std::int32_t first, std::int32_t last) {
  std::vector<std::int32_t> result;
  // Both ends are included: codes(1, 5) gives 1, 2, 3, 4 and 5.
  for (std::int32_t code = first; code <= last; ++code) {
    result.push_back(code);
  }
  return result;
}

// clang-format off
const struct {
  Field field;
  // Only codes that come through show and collect unchanged belong here, as the round trip below
  // picks from them. Photo sizes have gaps (3, 5, 6, 7) and movie cycles start at 1. The clock
  // fields are drawn separately, and videoTypeCopy is absent because collecting derives it.
  std::vector<std::int32_t> codes;
} writableCodes[] = {
    {Field::photoSize, {3, 5, 6, 7}},        {Field::photoQuality, codes(0, 2)},
    {Field::photoStamp, codes(0, 1)},        {Field::continuousShot, codes(0, 3)},
    {Field::selfTimer, codes(0, 3)},         {Field::video720Quality, codes(0, 2)},
    {Field::video720Cycle, codes(1, 5)},     {Field::video720LoopRecording, codes(0, 1)},
    {Field::video720Wdr, codes(0, 1)},       {Field::video720Audio, codes(0, 1)},
    {Field::video720DateStamp, codes(0, 1)}, {Field::video720FrameRate, codes(0, 1)},
    {Field::video720TimeLapse, codes(0, 7)}, {Field::videoType, codes(0, 2)},
    {Field::video1080Quality, codes(0, 2)},  {Field::video1080Cycle, codes(1, 5)},
    {Field::video1080LoopRecording, codes(0, 1)}, {Field::video1080Wdr, codes(0, 1)},
    {Field::video1080Audio, codes(0, 1)},    {Field::video1080DateStamp, codes(0, 1)},
    {Field::video1080TimeLapse, codes(0, 7)}, {Field::dateFormat, codes(0, 2)},
    {Field::language, codes(0, 9)},          {Field::lightFrequency, codes(0, 1)},
    {Field::tvMode, codes(0, 1)},            {Field::imageFlip, codes(0, 1)},
    {Field::autoPowerOff, codes(0, 4)},      {Field::powerOnRecording, codes(0, 1)},
    {Field::sharpness, codes(0, 4)},         {Field::exposure, codes(0, 12)},
    {Field::contrast, codes(0, 4)},          {Field::saturation, codes(0, 4)},
    {Field::colorOption, codes(0, 7)},       {Field::whiteBalance, codes(0, 5)},
};
// clang-format on

std::int32_t daysIn(std::int32_t year, std::int32_t month) {
  constexpr std::int32_t days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // 2000 is a leap year because it divides by 400. The month must be from 1 to 12, as it indexes
  // the table after subtracting 1.
  const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
  return month == 2 && leap ? 29 : days[month - 1];
}

TEST_F(TransferTest, ShowThenCollectGivesBackEveryByteOfAValidImage) {
  ScopedTimeZone zone("UTC");
  std::mt19937 random(20150515);
  const auto pick = [&random](std::int32_t first, std::int32_t last) {
    return std::uniform_int_distribution<std::int32_t>(first, last)(random);
  };
  for (int round = 0; round < 300; ++round) {
    std::array<std::uint8_t, 380> file{};
    // Random bytes also fill the places that no field below sets, so the test notices if show or
    // collect touches them.
    for (std::uint8_t& byte : file) {
      byte = static_cast<std::uint8_t>(pick(0, 255));
    }
    ASSERT_EQ(image.load(file), LoadResult::wholeFile);
    for (const auto& row : writableCodes) {
      const auto index =
          static_cast<std::size_t>(pick(0, static_cast<std::int32_t>(row.codes.size()) - 1));
      body().set(row.field, row.codes[index]);
    }
    // Year and month are drawn first because the day range depends on them. An impossible day such
    // as 31 April would roll over and break the byte comparison.
    const std::int32_t year = pick(2000, 2050);
    const std::int32_t month = pick(1, 12);
    setClock(body(),
             {year, month, pick(1, daysIn(year, month)), pick(0, 23), pick(0, 59), pick(0, 59)});
    // The two snapshots can differ only in videoTypeCopy: shownBytes keeps its loaded value, while
    // expected has it equal to videoType, which is what collecting writes. Loading shownBytes
    // afterwards undoes the change made for expected.
    const auto shownBytes = image.fileBytes();
    body().set(Field::videoTypeCopy, body().get(Field::videoType));
    const auto expected = image.fileBytes();
    ASSERT_EQ(image.load(shownBytes), LoadResult::wholeFile);

    show();
    ASSERT_EQ(image.fileBytes(), shownBytes) << "round " << round;
    collect();
    ASSERT_EQ(image.fileBytes(), expected) << "round " << round;
  }
}

}  // namespace
}  // namespace kestro::test
