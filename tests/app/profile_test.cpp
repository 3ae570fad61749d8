/*
 * Checks the JSON profile in both directions: profileText writes an image's settings as text, and
 * parseProfile or readProfile turns text back into changes that generateAsWindow applies to an
 * image. The first tests compare the result byte by byte or label by label, the middle ones feed
 * in text and files that must be refused. The last group drives the Save profile command with
 * model pages, dialogs and messages, and looks at the file left on disk.
 */
#include "app/profile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/profile_commands.h"
#include "app/settings_edit.h"
#include "app/start_up.h"
#include "app/transfer_image.h"
#include "support/command_models.h"
#include "support/model_pages.h"
#include "support/sample_image.h"
#include "support/temp_folder.h"

namespace kestro {
namespace {

// Codes set here reappear as labels below: cycle 4 as 15Min, exposure 9 as -1.0. The fixed clock
// is the one the label test expects as 2020-02-29T13:14:15.
SettingsImage imageWith(std::uint8_t seed, std::int32_t cycle, std::int32_t exposure) {
  SettingsImage image = test::sampleImage(seed, 1, 1, {2020, 2, 29, 13, 14, 15});
  SettingsBody& body = image.body();
  body.set(Field::photoSize, 5);
  body.set(Field::video1080Cycle, cycle);
  body.set(Field::exposure, exposure);
  return image;
}

// Uses EXPECT because ASSERT cannot be used in a function that returns a value. On a failed parse
// it hands back an empty list, so the caller carries on without reading an empty optional.
std::vector<Change> changesOf(std::string_view text) {
  const ParsedProfile profile = parseProfile(text);
  EXPECT_TRUE(profile.changes) << profile.error;
  return profile.changes.value_or(std::vector<Change>{});
}

TEST(Profile, ExportThenApplyGivesBackTheSameSettings) {
  const SettingsImage source = imageWith(3, 4, 9);
  const SettingsImage other = imageWith(5, 1, 0);
  // The profile is exported from a generated image, not from source itself, so both sides of the
  // byte comparison below have been through generateAsWindow.
  const SettingsImage fromSource = generateAsWindow(source, {}, 0);
  const std::vector<Change> profile = changesOf(profileText(fromSource));
  // One change per key. A setting missing from the export would keep the value of the image it is
  // applied to, and the loop over the keys would notice that only where the two images differ.
  ASSERT_EQ(profile.size(), settingKeys().size());

  // Onto the file it came from: exactly what Load then Generate write.
  EXPECT_EQ(generateAsWindow(source, profile, 0).fileBytes(), fromSource.fileBytes());

  // Onto another camera's file: the same settings, but that camera's own other bytes.
  const SettingsImage onOther = generateAsWindow(other, profile, 0);
  for (const SettingKey& key : settingKeys()) {
    EXPECT_EQ(valueText(key, onOther.body()), valueText(key, fromSource.body())) << key.name;
  }
  // Bytes in these ranges must come from other, not from the image the profile was exported from.
  // ASSERT stops at the first wrong byte instead of printing a failure for each one.
  for (const ByteRange& range : carriedRanges) {
    for (std::size_t i = range.offset; i < range.offset + range.size; ++i) {
      ASSERT_EQ(onOther.body().bytes[i], other.body().bytes[i]) << "body byte " << i;
    }
  }
}

TEST(Profile, ExportNamesEverySettingWithItsLabel) {
  const std::string text = profileText(generateAsWindow(imageWith(3, 4, 9), {}, 0));
  EXPECT_NE(text.find("\"video1080.movie_cycle\": \"15Min\""), std::string::npos) << text;
  EXPECT_NE(text.find("\"advanced.exposure\": \"-1.0\""), std::string::npos);
  EXPECT_NE(text.find("\"general.clock\": \"2020-02-29T13:14:15\""), std::string::npos);
  EXPECT_EQ(text.find("firmware"), std::string::npos) << "a profile carries settings only";
}

TEST(Profile, APartialProfileChangesOnlyWhatItNames) {
  const SettingsImage source = imageWith(3, 4, 9);
  // Starting from the image generated without changes means that the two fields set next are the
  // only ones allowed to differ: 3Min is cycle code 1 and tungsten is white balance code 3.
  SettingsImage expected = generateAsWindow(source, {}, 0);
  expected.body().set(Field::video1080Cycle, 1);
  expected.body().set(Field::whiteBalance, 3);
  const std::vector<Change> profile =
      changesOf(R"({"video1080.movie_cycle": "3Min", "advanced.white_balance": "tungsten"})");
  EXPECT_EQ(generateAsWindow(source, profile, 0).fileBytes(), expected.fileBytes());
  // An empty object is a valid profile without changes, whereas an empty text is refused as
  // invalid JSON.
  EXPECT_EQ(generateAsWindow(source, changesOf("{}"), 0).fileBytes(),
            generateAsWindow(source, {}, 0).fileBytes());
}

TEST(Profile, AClockOfNowIsTheMomentOfWriting) {
  const std::vector<Change> profile = changesOf(R"({"general.clock": "now"})");
  // The moment is an argument of generateAsWindow, so "now" must stay unresolved in the parsed
  // change. 1'800'000'000 seconds after the epoch is 08:00 on 15 January 2027 in UTC.
  const SettingsImage written = generateAsWindow(imageWith(3, 4, 9), profile, 1'800'000'000);
  EXPECT_EQ(valueText(*findKey("general.clock"), written.body()), "2027-01-15T08:00:00");
}

// Refused whole means that no changes come back even if part of the text was fine: in "given
// twice" the first pair is valid by itself, yet changes stays empty.
TEST(Profile, HostileOrMalformedProfilesAreRefusedWhole) {
  struct Case {
    std::string name;
    // A std::string, because some texts contain a NUL. The explicit length of 28 keeps the NUL at
    // byte 24 and the three braces after it; a plain literal would end the text at the NUL.
    std::string text;
    // A fragment that the error has to contain, not the whole message.
    std::string error;
  };
  // 60,000 bytes, under the 64 KiB limit, so it is the parser that has to cope with the depth and
  // not the size check that turns the text away.
  const std::string deep = std::string(30'000, '[') + std::string(30'000, ']');
  std::string deepObjects = R"({"video1080.audio": )";
  // Six bytes a round, about 60,000 in all, again under the size limit. The objects are never
  // closed, yet the expected error is "is an object", so the wrong kind of value has to be noticed
  // before the missing end.
  for (int i = 0; i < 10'000; ++i) {
    deepObjects += R"({"a": )";
  }
  // clang-format off
  const std::vector<Case> cases{
      {"empty",            "",                                                   "not valid JSON"},
      {"not JSON",         "video1080.audio=ON",                                 "not valid JSON"},
      {"cut short",        R"({"video1080.audio": "ON")",                        "not valid JSON"},
      {"trailing text",    R"({"video1080.audio": "ON"} x)",                     "not valid JSON"},
      {"a list",           R"(["video1080.audio", "ON"])",                       "not a list"},
      {"a text",           R"("ON")",                                            "not a text"},
      {"a number",         "42",                                                 "not a number"},
      {"null",             "null",                                               "not null"},
      {"deep lists",       deep,                                                 "not a list"},
      {"deep objects",     deepObjects,                                          "is an object"},
      {"number value",     R"({"video1080.audio": 1})",                          "is a number"},
      {"true value",       R"({"video1080.audio": true})",                       "is true or false"},
      {"null value",       R"({"video1080.audio": null})",                       "is null"},
      {"list value",       R"({"video1080.audio": ["ON"]})",                     "is a list"},
      {"given twice",      R"({"video1080.audio": "ON", "video1080.audio": "OFF"})", "given twice"},
      {"unknown key",      R"({"video1080.sound": "ON"})",                       "unknown setting"},
      {"refused value",    R"({"video1080.audio": "LOUD"})",                     "allowed: OFF, ON"},
      {"huge key",         "{\"" + std::string(60'000, 'k') + "\": \"ON\"}",     "unknown setting"},
      {"huge value",       R"({"video1080.audio": ")" + std::string(60'000, 'v') + "\"}", "not a value"},
      {"too big",          std::string(largestProfile + 1, ' '),                 "at most 64 KiB"},
      // A profile is text: what follows a NUL byte must not be quietly dropped.
      {"NUL then junk",    std::string("{\"video1080.audio\":\"ON\"}\0{{{", 28),   "a NUL byte (at byte 24)"},
      {"NUL at the end",   std::string("{}\0", 3),                              "a NUL byte (at byte 2)"},
      {"NUL in a label",   std::string("{\"video1080.audio\":\"O\0N\"}", 25),     "a NUL byte (at byte 21)"},
      // A C1 control (CSI) in a label must not reach the terminal as it is.
      {"C1 control",       "{\"video1080.audio\": \"\xC2\x9B" "2J\"}",            "\"\\xC2\\x9B2J\""},
  };
  // clang-format on
  for (const Case& c : cases) {
    const ParsedProfile profile = parseProfile(c.text);
    EXPECT_FALSE(profile.changes) << c.name;
    EXPECT_NE(profile.error.find(c.error), std::string::npos) << c.name << ": " << profile.error;
    // The key and the value of 60,000 bytes must be cut before they go into the message.
    EXPECT_LT(profile.error.size(), 2000u) << c.name;
  }
}

TEST(Profile, ReadingNamesTheFileAndRefusesWhatIsNotAProfileFile) {
  test::TempFolder folder;
  const auto good = folder / "good.json";
  test::writeBytes(good, std::vector<std::uint8_t>{'{', '}'});
  EXPECT_TRUE(readProfile(good).changes);

  const auto big = folder / "big.json";
  // One byte over the limit; the same size is refused by parseProfile above.
  test::writeBytes(big, std::vector<std::uint8_t>(largestProfile + 1, ' '));
  const auto bad = folder / "bad.json";
  test::writeBytes(bad, std::vector<std::uint8_t>{'[', ']'});
  // Four ways to fail: too large, valid JSON of the wrong kind, no such file, and a folder in
  // place of a file.
  for (const auto& path : {big, bad, folder / "missing.json", folder.path()}) {
    const ParsedProfile profile = readProfile(path);
    EXPECT_FALSE(profile.changes) << path;
    // parseProfile is not given a path, so readProfile has to add it to errors such as the one for
    // the list.
    EXPECT_NE(profile.error.find(path.string()), std::string::npos) << profile.error;
  }
}

// "Save profile..." in the window, as the main dialog holds it right after start-up.
class ProfileCommandsTest : public testing::Test {
 protected:
  // The pages get their values from applyStartUpDefaults, not from image, so the two can differ.
  // That is why the expected profile is collected from the pages.
  ProfileCommandsTest() {
    image.reset();
    pages.advanced.setUpSliders();
    applyStartUpDefaults(pages.pages);
  }

  // What Save profile writes: the pages collected into a copy of the image.
  std::vector<std::uint8_t> expectedProfile() {
    // A copy, because the first test calls this before it checks that the bytes of image are
    // unchanged.
    SettingsImage collected = image;
    collectImage(collected, pages.pages);
    const std::string text = profileText(collected);
    return {text.begin(), text.end()};
  }

  test::TempFolder folder;
  SettingsImage image;
  test::ModelPages pages;
  test::MessageSinkModel messages;
  test::ProfileDialogsModel dialogs;
  // Declared last because it is built from the members above: members are constructed in order of
  // declaration and destroyed in reverse.
  ProfileCommands commands{image, pages.pages, messages, dialogs};
};

TEST_F(ProfileCommandsTest, SaveProfileWritesWhatThePagesShowAndLeavesTheImage) {
  const auto target = folder / "settings.json";
  const auto imageBefore = image.fileBytes();
  // The answer the save dialog will give, so it has to be queued before the command runs.
  dialogs.saveAnswers.push_back(target);
  commands.onSaveProfile();
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(test::readBytes(target), expectedProfile());
  EXPECT_EQ(image.fileBytes(), imageBefore);
}

TEST_F(ProfileCommandsTest, ASaveThatWorkedButSplitAHardLinkSaysSo) {
  const auto target = folder / "settings.json";
  test::writeBytes(target, std::vector<std::uint8_t>{'{', '}'});
  // Both names now lead to one file holding {}. After the save settings.json has the new profile
  // while backup.json keeps the old two bytes, so the link is split and the user is told.
  std::filesystem::create_hard_link(target, folder / "backup.json");
  dialogs.saveAnswers.push_back(target);
  commands.onSaveProfile();
  EXPECT_EQ(messages.shown,
            std::vector<std::string>{target.string() +
                                     " was saved, but its other name (a hard link) still holds "
                                     "the old content."});
  EXPECT_EQ(test::readBytes(target), expectedProfile());
  EXPECT_EQ(test::readBytes(folder / "backup.json"), (std::vector<std::uint8_t>{'{', '}'}));
}

TEST_F(ProfileCommandsTest, AnUnwritableTargetIsReportedAndNothingIsWritten) {
  const std::string nowhere = (folder / "missing" / "settings.json").string();
  dialogs.saveAnswers.push_back(nowhere);
  commands.onSaveProfile();
  EXPECT_EQ(messages.shown,
            std::vector<std::string>{"Cannot write " + nowhere + ": No such file or directory."});
  // An empty folder shows that the save neither created the missing parent folder nor left a
  // temporary file behind.
  EXPECT_TRUE(folder.names().empty());
}

}  // namespace
}  // namespace kestro
