#include "app/kept_copies_history.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "files/replaced_copies.h"
#include "settings/settings_image.h"
#include "support/command_models.h"
#include "support/temp_folder.h"

namespace kestro {
namespace {

using std::chrono::seconds;

const std::chrono::system_clock::time_point moment =
    std::chrono::sys_days(std::chrono::year(2026) / 12 / 16) + std::chrono::hours(14);

// A settings file whose firmware text is `firmware`.
std::vector<std::uint8_t> settingsFile(std::string_view firmware) {
  SettingsImage image;
  image.reset();
  std::copy(firmware.begin(), firmware.end(),
            image.body().bytes.begin() + static_cast<std::ptrdiff_t>(firmwareVersionOffset));
  const auto bytes = image.fileBytes();
  return {bytes.begin(), bytes.end()};
}

// Kept copies of two files, as saves keep them: the card's settings file twice, then a profile.
class KeptCopiesHistory : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directory(folder / "card");
    test::writeBytes(card, settingsFile("V1.0"));
    copies.push_back(*keepReplacedCopy(card, kept, moment).path);
    test::writeBytes(card, settingsFile("V2.0"));
    copies.push_back(*keepReplacedCopy(card, kept, moment + seconds(1)).path);
    test::writeBytes(profile, {'{', '}'});
    copies.push_back(*keepReplacedCopy(profile, kept, moment + seconds(2)).path);
    test::writeBytes(kept / "notes.txt", {1});  // not a copy, never listed
  }

  test::TempFolder folder;
  const std::filesystem::path kept = folder / "kept";
  const std::filesystem::path card = folder / "card" / "DIRUVAVER.bin";
  const std::filesystem::path profile = folder / "profile.json";
  std::vector<std::filesystem::path> copies;
};

TEST_F(KeptCopiesHistory, ListsNewestFirstWithOriginAndFirmwareAndFiltersByFile) {
  const std::vector<KeptCopyEntry> all = keptCopies(kept);
  ASSERT_EQ(all.size(), 3u);
  const struct {
    std::filesystem::path origin;
    std::optional<std::string> firmware;
  } expected[] = {{profile, std::nullopt}, {card, "V2.0"}, {card, "V1.0"}};
  for (std::size_t i = 0; i < all.size(); ++i) {
    EXPECT_EQ(all[i].copy, copies[2 - i]) << i;
    EXPECT_EQ(all[i].when, moment + seconds(2 - static_cast<int>(i))) << i;
    EXPECT_EQ(all[i].origin, expected[i].origin) << i;
    EXPECT_EQ(all[i].name, expected[i].origin.filename()) << i;
    EXPECT_EQ(all[i].firmware, expected[i].firmware) << i;
  }

  // The same file however it is named; a file with no copies has none.
  const std::vector<KeptCopyEntry> ofCard =
      keptCopies(kept, folder / "card" / ".." / "card" / "DIRUVAVER.bin");
  ASSERT_EQ(ofCard.size(), 2u);
  EXPECT_EQ(ofCard[0].copy, copies[1]);
  EXPECT_EQ(ofCard[1].copy, copies[0]);
  EXPECT_TRUE(keptCopies(kept, folder / "other.bin").empty());
  EXPECT_TRUE(keptCopies(folder / "missing").empty());
}

// A record that is gone or damaged loses the origin, and the copy is still listed by its own name.
TEST_F(KeptCopiesHistory, AMissingOrDamagedRecordLosesOnlyTheOrigin) {
  const std::filesystem::path record = kept / originRecordName(copies[0].filename());
  const std::string header = "kestro-config kept copy origin\n";
  const struct {
    const char* label;
    std::optional<std::string> content;  // nothing: no record at all
  } cases[] = {
      {"missing", std::nullopt},
      {"empty", ""},
      {"no header", card.string()},
      {"header only", header},
      {"a relative path", header + "card/DIRUVAVER.bin"},
      {"a NUL inside", header + card.string() + std::string(1, '\0') + "x"},
  };
  for (const auto& c : cases) {
    std::filesystem::remove(record);
    if (c.content) {
      test::writeBytes(record, {c.content->begin(), c.content->end()});
    }
    const std::vector<KeptCopyEntry> all = keptCopies(kept);
    ASSERT_EQ(all.size(), 3u) << c.label;
    EXPECT_EQ(all[2].copy, copies[0]) << c.label;
    EXPECT_FALSE(all[2].origin) << c.label;
    EXPECT_EQ(all[2].name, "DIRUVAVER.bin") << c.label;
    EXPECT_EQ(all[2].firmware, "V1.0") << c.label;
    EXPECT_EQ(keptCopies(kept, card).size(), 1u) << c.label;

    // It is restored only where the user says.
    test::MessageSinkModel messages;
    EXPECT_FALSE(restoreKeptCopy(all[2], std::nullopt, messages).restored) << c.label;
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0], "The file " + copies[0].string() +
                                     " was taken from is not known; name the file to write it to.");
    EXPECT_EQ(test::readBytes(card), settingsFile("V2.0")) << c.label;
  }
}

TEST_F(KeptCopiesHistory, RestoreWritesTheCopyBackAndKeepsTheFileItReplaces) {
  const KeptCopyEntry oldest = keptCopies(kept).back();
  test::MessageSinkModel messages;
  const RestoreOutcome restored = restoreKeptCopy(oldest, std::nullopt, messages);
  EXPECT_TRUE(restored.restored);
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(restored.target, card);
  EXPECT_EQ(test::readBytes(card), settingsFile("V1.0"));
  ASSERT_TRUE(restored.keptCopy);
  EXPECT_EQ(test::readBytes(*restored.keptCopy), settingsFile("V2.0"));

  // Elsewhere when asked; and where the origin was deleted, it is made again.
  const RestoreOutcome elsewhere = restoreKeptCopy(oldest, folder / "copy.bin", messages);
  EXPECT_TRUE(elsewhere.restored);
  EXPECT_EQ(test::readBytes(folder / "copy.bin"), settingsFile("V1.0"));
  std::filesystem::remove_all(folder / "card");
  std::filesystem::create_directory(folder / "card");
  const RestoreOutcome remade = restoreKeptCopy(oldest, std::nullopt, messages);
  EXPECT_TRUE(remade.restored);
  EXPECT_FALSE(remade.keptCopy);
  EXPECT_EQ(test::readBytes(card), settingsFile("V1.0"));
  EXPECT_TRUE(messages.shown.empty());

  // A folder that is gone too is a failed save, said.
  std::filesystem::remove_all(folder / "card");
  EXPECT_FALSE(restoreKeptCopy(oldest, std::nullopt, messages).restored);
  EXPECT_EQ(messages.shown.size(), 1u);
}

TEST_F(KeptCopiesHistory, FindsACopyByNameOrPathInTheFolderOnly) {
  const struct {
    std::filesystem::path asked;
    std::optional<std::filesystem::path> found;
    std::string error;
  } cases[] = {
      {copies[1].filename(), copies[1], ""},
      {copies[1], copies[1], ""},
      {"notes.txt", std::nullopt, "notes.txt is not a kept copy."},
      {"2026-01-01_00-00-00.000Z_x.bin", std::nullopt,
       "2026-01-01_00-00-00.000Z_x.bin is not a kept copy: there is no such copy any more."},
      {card, std::nullopt,
       card.string() + " is not a kept copy (they are in " + kept.string() + ")."},
  };
  for (const auto& c : cases) {
    const FoundCopy found = findKeptCopy(kept, c.asked);
    EXPECT_EQ(found.entry ? std::optional(found.entry->copy) : std::nullopt, c.found) << c.asked;
    EXPECT_EQ(found.error, c.error) << c.asked;
  }
}

}  // namespace
}  // namespace kestro
