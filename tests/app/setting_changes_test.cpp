/*
 * Checks the two reports that compare a loaded image with the one generateAsWindow makes from it.
 * unshownValues lists the settings whose stored value no control can show, and settingDifferences
 * lists what changes, marking those same values. The tests put odd codes into a start-up image,
 * generate from it, and compare the reports with the texts of both images.
 */
#include "app/setting_changes.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "app/memory_pages.h"
#include "app/setting_values.h"
#include "app/settings_edit.h"
#include "app/transfer_image.h"
#include "support/sample_image.h"

namespace kestro {
namespace {

// Copies the names into strings, keeping their order, so a whole result can be compared with one
// expected list.
std::vector<std::string> namesOf(const std::vector<UnshownValue>& values) {
  std::vector<std::string> names;
  for (const UnshownValue& value : values) {
    names.emplace_back(value.key->name);
  }
  return names;
}

// Every kind of value no control shows: codes without a button in groups with and without a rule
// of their own, list indexes and slider positions outside their tables, a clock that cannot be
// read. Each names exactly its own setting, with what Generate writes instead.
TEST(SettingChanges, UnshownValuesAreExactlyTheOnesGenerateWritesOtherwise) {
  const struct {
    Field field;
    std::int32_t code;
    std::string key;
    // Left empty for the clock rows, whose expected text is worked out with clockText in the loop.
    std::string held;
  } cases[] = {
      {Field::autoPowerOff, 5, "general.auto_power_off", "5"},
      {Field::dateFormat, 3, "general.date_format", "3"},
      {Field::photoSize, 4, "photo.photo_size", "4"},
      {Field::video720FrameRate, 9, "video720.frame_rate", "9"},
      {Field::video1080Cycle, -1, "video1080.movie_cycle", "-1"},
      {Field::language, 12, "general.language", "12"},
      {Field::video720TimeLapse, -3, "video720.time_lapse", "-3"},
      {Field::exposure, 20, "advanced.exposure", "20"},
      {Field::whiteBalance, -1, "advanced.white_balance", "-1"},
      {Field::clockMonth, 13, "general.clock", ""},
      {Field::clockYear, 2051, "general.clock", ""},
  };
  const SettingsImage shown = test::startUpImage();
  // The unaltered image has no unshown value, so whatever a case reports comes from the one field
  // it sets.
  EXPECT_TRUE(unshownValues(shown, generateAsWindow(shown, {}, 0)).empty());
  for (const auto& c : cases) {
    SettingsImage loaded = shown;
    loaded.body().set(c.field, c.code);
    const SettingsImage written = generateAsWindow(loaded, {}, 0);
    const std::vector<UnshownValue> unshown = unshownValues(loaded, written);
    // ASSERT, because unshown[0] is read next. The month and year rows both expect general.clock:
    // the clock is one key over several fields.
    ASSERT_EQ(namesOf(unshown), std::vector<std::string>{c.key}) << c.key;
    const SettingKey& key = *unshown[0].key;
    EXPECT_EQ(unshown[0].written, valueText(key, written.body()));
    // Makes sure that the code really was replaced; for auto_power_off the 5 must not survive.
    EXPECT_NE(unshown[0].written, valueText(key, loaded.body()));
    if (key.kind == KeyKind::clock) {
      EXPECT_EQ(unshown[0].held, clockText(storedClock(loaded.body())));
    } else {
      EXPECT_EQ(unshown[0].held, c.held);
    }
    // The same as what `kestro-settings show` calls written_as.
    EXPECT_EQ(writtenAs(key, loaded.body(), written.body()), unshown[0].written);
  }
}

TEST(SettingChanges, DifferencesListEditsAndFlagTheValuesNoControlShows) {
  SettingsImage loaded = test::startUpImage();
  // No button has code 5, so generating replaces it without an edit asking for that. It is the
  // third difference beside the two edits.
  loaded.body().set(Field::autoPowerOff, 5);
  const std::vector<Change> edits{
      parseChange("photo.self_timer", "10s").change.value(),
      parseChange("advanced.exposure", "#9").change.value(),
  };
  const SettingsImage written = generateAsWindow(loaded, edits, 0);
  const std::vector<SettingDifference> differences = settingDifferences(loaded, written);
  // They come in the order general, photo, advanced.
  ASSERT_EQ(differences.size(), 3u);
  EXPECT_EQ(differences[0].key->name, "general.auto_power_off");
  // Here a code without a label is written #5, while unshownValues holds it as plain 5.
  EXPECT_EQ(differences[0].before, "#5");
  EXPECT_TRUE(differences[0].unshown);
  EXPECT_EQ(differences[1].key->name, "photo.self_timer");
  EXPECT_EQ(differences[1].after, "10s");
  EXPECT_FALSE(differences[1].unshown);
  EXPECT_EQ(differences[2].key->name, "advanced.exposure");
  EXPECT_FALSE(differences[2].unshown);
  // An image compared with itself has no differences.
  EXPECT_TRUE(settingDifferences(written, written).empty());
}

}  // namespace
}  // namespace kestro
