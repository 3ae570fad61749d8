/*
 * Checks how a key and a value given as text become a Change, and that the change reaches the
 * right field. parseChange does the reading, generateAsWindow applies the result to a sample
 * image, and valueText turns the stored code back into a label. Refused input must give no change
 * and an error that helps: it names the allowed values or the known keys, and quotes the input in
 * a harmless form.
 */
#include "app/setting_keys.h"

#include <gtest/gtest.h>

#include <ctime>
#include <set>
#include <string>
#include <vector>

#include "app/message_text.h"
#include "app/setting_values.h"
#include "app/settings_edit.h"
#include "support/sample_image.h"

namespace kestro {
namespace {

// A file as the camera writes it: signatures, a firmware text, and a listed value in every field.
SettingsImage sampleImage() {
  SettingsImage image = test::sampleImage(7, 3, 0, {2021, 7, 14, 9, 41, 5});
  SettingsBody& body = image.body();
  // Photo size 3 and cycle code 2 differ from the codes 6, 5 and 1 that the table writes to these
  // fields, so a write that gets lost shows up.
  body.set(Field::photoSize, 3);
  body.set(Field::video720Cycle, 2);
  body.set(Field::video1080Cycle, 2);
  return image;
}

// For values that must be accepted. If one is not, the failure is recorded with its error and a
// default Change is returned, so the loops go on to their next case.
Change parsed(std::string_view key, std::string_view value) {
  const ParsedChange result = parseChange(key, value);
  EXPECT_TRUE(result.change) << key << "=" << value << ": " << result.error;
  return result.change.value_or(Change{});
}

struct KeyCase {
  std::string_view key;
  std::string_view label;
  Field field;
  std::int32_t code;
  // Often a near miss: "on " has a trailing space, "3" lacks its Min, "#" has no digits and "#1x"
  // has something after them. Others are codes without a control, such as #5 for auto_power_off.
  std::string_view refused;
};

// One row per key: a label the window shows, the field and code it writes, and a value it refuses.
// clang-format off
const std::vector<KeyCase> keyCases{
    {"general.language",                "Russian",      Field::language,               8, "Klingon"},
    {"general.video_type",              "AVI",          Field::videoType,              1, "MKV"},
    {"general.image_flip",              "ON",           Field::imageFlip,              1, "#2"},
    {"general.light_frequency",         "60Hz",         Field::lightFrequency,         1, "55Hz"},
    {"general.tv_mode",                 "PAL",          Field::tvMode,                 1, "SECAM"},
    {"general.power_on_auto_recording", "OFF",          Field::powerOnRecording,       1, "1"},
    {"general.auto_power_off",          "2Min",         Field::autoPowerOff,           4, "#5"},
    {"general.date_format",             "MDY",          Field::dateFormat,             1, "YDM"},
    {"video1080.movie_quality",         "Low",          Field::video1080Quality,       2, "High"},
    {"video1080.loop_recording",        "ON",           Field::video1080LoopRecording, 1, "on "},
    {"video1080.movie_cycle",           "25Min",        Field::video1080Cycle,         5, "#0"},
    {"video1080.movie_wdr",             "ON",           Field::video1080Wdr,           1, ""},
    {"video1080.audio",                 "ON",           Field::video1080Audio,         1, "yes"},
    {"video1080.date_stamp",            "ON",           Field::video1080DateStamp,     1, "#-1"},
    {"video1080.time_lapse",            "30s",          Field::video1080TimeLapse,     7, "60s"},
    {"video720.frame_rate",             "30FPS",        Field::video720FrameRate,      1, "25FPS"},
    {"video720.movie_quality",          "Normal",       Field::video720Quality,        1, "#3"},
    {"video720.loop_recording",         "ON",           Field::video720LoopRecording,  1, "true"},
    {"video720.movie_cycle",            "3Min",         Field::video720Cycle,          1, "3"},
    {"video720.movie_wdr",              "ON",           Field::video720Wdr,            1, "O N"},
    {"video720.audio",                  "ON",           Field::video720Audio,          1, "#1x"},
    {"video720.date_stamp",             "ON",           Field::video720DateStamp,      1, "#"},
    {"video720.time_lapse",             "0.25s",        Field::video720TimeLapse,      1, "#8"},
    {"photo.photo_size",                "640x480",      Field::photoSize,              6, "#4"},
    {"photo.photo_quality",             "Normal",       Field::photoQuality,           1, "Best"},
    {"photo.photo_stamp",               "ON",           Field::photoStamp,             1, "#2"},
    {"photo.self_timer",                "5s",           Field::selfTimer,              2, "20s"},
    {"photo.continue_shot",             "10s",          Field::continuousShot,         3, "#4"},
    {"advanced.sharpness",              "Higher",       Field::sharpness,              1, "Highest"},
    {"advanced.exposure",               "-0.3",         Field::exposure,               7, "-0.5"},
    {"advanced.contrast",               "Low",          Field::contrast,               4, "#5"},
    {"advanced.saturation",             "High",         Field::saturation,             0, "#-1"},
    {"advanced.color_option",           "Sepia",        Field::colorOption,            1, "Sepia Tone"},
    {"advanced.white_balance",          "Fluorescent1", Field::whiteBalance,           4, "Fluorescent"},
};
// clang-format on

TEST(SettingKeys, EveryKeyTakesALabelAndRefusesAnotherValue) {
  // A set, so a key listed twice counts once and cannot hide a missing one from the count at the
  // end.
  std::set<std::string_view> covered;
  const SettingsImage image = sampleImage();
  // Generated without changes, so that anything generateAsWindow does by itself is already in the
  // expected bytes.
  const SettingsImage unchanged = generateAsWindow(image, {}, 0);
  for (const KeyCase& c : keyCases) {
    SCOPED_TRACE(c.key);
    covered.insert(c.key);
    const Change change = parsed(c.key, c.label);
    EXPECT_EQ(change.code, c.code);
    const std::vector<Change> changes{change};
    SettingsImage expected = unchanged;
    expected.body().set(c.field, c.code);
    // The video type is stored in two fields, and one change has to write both. Without this line
    // the comparison of the whole files would fail for AVI.
    if (c.field == Field::videoType) {
      expected.body().set(Field::videoTypeCopy, c.code);
    }
    // Whole files are compared, so a code that lands in a second, wrong field fails as well.
    EXPECT_EQ(generateAsWindow(image, changes, 0).fileBytes(), expected.fileBytes());

    const ParsedChange refused = parseChange(c.key, c.refused);
    EXPECT_FALSE(refused.change);
    // The error has to name the key, since a user may pass several settings at once.
    EXPECT_NE(refused.error.find(c.key), std::string::npos) << refused.error;
    EXPECT_NE(refused.error.find(c.label), std::string::npos) << "the allowed values are listed";
  }
  // The clock has its own test; every other key is in the table.
  EXPECT_EQ(covered.size() + 1, settingKeys().size());
}

TEST(SettingKeys, EveryChoiceOfEveryKeyReachesItsField) {
  const SettingsImage image = sampleImage();
  for (const SettingKey& key : settingKeys()) {
    // The clock takes any moment in its range and has no list of labels to go through.
    if (key.kind == KeyKind::clock) {
      continue;
    }
    for (const std::string_view label : choicesFor(key)) {
      SCOPED_TRACE(std::string(key.name) + "=" + std::string(label));
      const std::vector<Change> changes{parsed(key.name, label)};
      const SettingsImage written = generateAsWindow(image, changes, 0);
      // A full round trip: the label becomes a code, the code is stored in the field, and the
      // field must read back as the same label. Two labels sharing a code would fail here.
      EXPECT_EQ(valueText(key, written.body()), label);
    }
  }
}

TEST(SettingKeys, LabelsMatchIgnoringCaseAndCodesMustHaveAControl) {
  EXPECT_EQ(parsed("video1080.audio", "on").code, 1);
  EXPECT_EQ(parsed("advanced.white_balance", "fluorescent2").code, 5);
  // Codes need not be consecutive: #7 is accepted here, while the table above has #4 refused for
  // the same key.
  EXPECT_EQ(parsed("photo.photo_size", "#7").code, 7);
  EXPECT_EQ(parsed("general.language", "#9").code, 9);
  EXPECT_EQ(parsed("advanced.exposure", "#12").code, 12);
  // A code is # and plain digits, so "#3 " and "#+1" are refused although 3 and 1 could be read
  // from them. #10 is one past the language code accepted above. Case is ignored in labels but not
  // in keys, hence the refusal of Video1080.audio.
  for (const auto& [key, value] :
       std::vector<std::pair<std::string_view, std::string_view>>{{"photo.photo_size", "#3 "},
                                                                  {"general.language", "#10"},
                                                                  {"general.auto_power_off", "#+1"},
                                                                  {"Video1080.audio", "ON"},
                                                                  {"", "ON"}}) {
    EXPECT_FALSE(parseChange(key, value).change) << key << "=" << value;
  }
}

TEST(SettingKeys, UnknownKeyListsTheKeys) {
  // Close to video1080.audio and video720.audio but equal to neither, so it must not be taken for
  // one of them.
  const ParsedChange result = parseChange("video.audio", "ON");
  ASSERT_FALSE(result.change);
  EXPECT_NE(result.error.find("\"video.audio\""), std::string::npos);
  for (const SettingKey& key : settingKeys()) {
    EXPECT_NE(result.error.find(key.name), std::string::npos) << key.name;
  }
}

TEST(SettingKeys, ClockTakesALocalDateAndTimeOrNow) {
  const SettingsImage image = sampleImage();
  // Follows the text all the way through: parsed to a change, written into an image at the given
  // moment, and read back from its body. For fixed dates now is 0, so a clock that wrongly used it
  // would not match.
  const auto clockOf = [&image](std::string_view value, std::time_t now) {
    const std::vector<Change> changes{parsed("general.clock", value)};
    return valueText(*findKey("general.clock"), generateAsWindow(image, changes, now).body());
  };
  EXPECT_EQ(clockOf("2026-12-16T14:30:05", 0), "2026-12-16T14:30:05");
  // A space may stand in place of the T, and seconds left out become 00. 2024 is a leap year, so
  // 29 February exists.
  EXPECT_EQ(clockOf("2024-02-29 23:59", 0), "2024-02-29T23:59:00");
  // The first and last moments accepted, both inclusive; the first two refused texts below lie one
  // second outside them.
  EXPECT_EQ(clockOf("2000-01-01T00:00:00", 0), "2000-01-01T00:00:00");
  EXPECT_EQ(clockOf("2050-12-31T23:59:59", 0), "2050-12-31T23:59:59");
  // The tests run in UTC.
  EXPECT_EQ(clockOf("now", 1'800'000'000), "2027-01-15T08:00:00");
  // Case is ignored here as it is for labels.
  EXPECT_EQ(clockOf("NOW", 1'800'000'000), "2027-01-15T08:00:00");
  // Beside the range these cover days missing from the calendar (2026 is no leap year), hours,
  // minutes and seconds past their end, a date without a time, a one-digit hour, a sign in the
  // year and a trailing Z.
  for (const std::string_view refused :
       {"1999-12-31T23:59:59", "2051-01-01T00:00:00", "2026-02-29T10:00:00", "2026-04-31T10:00",
        "2026-13-01T10:00", "2026-12-16T24:00", "2026-12-16T10:60", "2026-12-16T10:00:60",
        "2026-12-16", "2026-12-16T1:00:00", "+026-12-16T10:00", "2026-12-16T10:00:00Z", "yesterday",
        ""}) {
    const ParsedChange result = parseChange("general.clock", refused);
    EXPECT_FALSE(result.change) << refused;
    // The error has to state the upper limit, whatever was wrong with the text.
    EXPECT_NE(result.error.find("2050-12-31T23:59:59"), std::string::npos);
  }
}

TEST(SettingKeys, MessagesQuoteHostileTextHarmlessly) {
  // ESC [2J is a terminal command that clears the screen. With the 200 letters after it the value
  // is 204 bytes long, more than the whole error may be.
  const std::string escape = "\x1b[2J" + std::string(200, 'x');
  const ParsedChange result = parseChange("video1080.audio", escape);
  ASSERT_FALSE(result.change);
  EXPECT_EQ(result.error.find('\x1b'), std::string::npos);
  // The ESC byte appears as the four visible characters \x1B, while the harmless [2J after it
  // stays as it is.
  EXPECT_NE(result.error.find("\"\\x1B[2J"), std::string::npos);
  EXPECT_LT(result.error.size(), 150u);
}

}  // namespace
}  // namespace kestro
