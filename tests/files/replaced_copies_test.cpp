#include "files/replaced_copies.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace kestro {
namespace {

using namespace std::chrono;
using Bytes = std::vector<std::uint8_t>;

// 2026-12-16 14:30:05.123 UTC.
const system_clock::time_point moment =
    sys_days(year(2026) / 12 / 16) + hours(14) + minutes(30) + seconds(5) + milliseconds(123);

TEST(ReplacedCopies, NamesSayWhenAndWhatAndSortAsTheyWereMade) {
  const struct {
    system_clock::time_point when;
    std::string original;
    std::string name;
  } cases[] = {
      {moment, "/cards/DIRUVAVER.bin", "2026-12-16_14-30-05.123Z_DIRUVAVER.bin"},
      {sys_days(year(2027) / 1 / 2), "club.json", "2027-01-02_00-00-00.000Z_club.json"},
      {moment, std::string(300, 'a'), "2026-12-16_14-30-05.123Z_" + std::string(200, 'a')},
  };
  for (const auto& c : cases) {
    const std::filesystem::path name = keptCopyName(c.when, c.original);
    EXPECT_EQ(name.string(), c.name);
    EXPECT_TRUE(isKeptCopyName(name)) << c.name;
  }
  EXPECT_LT(keptCopyName(moment, "b.bin"), keptCopyName(moment + milliseconds(1), "a.bin"));
  for (const std::string other :
       {"notes.txt", "2026-12-16_14-30-05.123Z_", "2026-12-16_14-30-05.12xZ_a.bin",
        "2026-12-16 14-30-05.123Z_a.bin"}) {
    EXPECT_FALSE(isKeptCopyName(other)) << other;
  }
}

TEST(ReplacedCopies, OnlyTheOldestOfOurOwnCopiesAreSurplus) {
  std::vector<std::filesystem::path> names{"notes.txt", "readme"};
  for (int i = 0; i < 103; ++i) {
    names.push_back(keptCopyName(moment + seconds(i), "a.bin"));
  }
  std::swap(names[5], names[90]);
  EXPECT_TRUE(surplusCopies(names, 103).empty());
  EXPECT_EQ(surplusCopies(names, 100),
            (std::vector<std::filesystem::path>{keptCopyName(moment, "a.bin"),
                                                keptCopyName(moment + seconds(1), "a.bin"),
                                                keptCopyName(moment + seconds(2), "a.bin")}));
}

TEST(ReplacedCopies, KeepsTheReplacedBytesAndPrunesToTheNewest) {
  test::TempFolder folder;
  const std::filesystem::path kept = folder / "state" / "replaced";
  const std::filesystem::path target = folder / "DIRUVAVER.bin";

  // Nothing to keep: no copy, no complaint, no folder.
  const KeptCopy none = keepReplacedCopy(target, kept, moment);
  EXPECT_FALSE(none.path || none.error);
  EXPECT_FALSE(std::filesystem::exists(kept));

  test::writeBytes(target, test::pattern(380));
  const KeptCopy first = keepReplacedCopy(target, kept, moment);
  ASSERT_TRUE(first.path) << first.error.value_or("");
  EXPECT_EQ(*first.path, kept / "2026-12-16_14-30-05.123Z_DIRUVAVER.bin");
  EXPECT_EQ(test::readBytes(*first.path), test::pattern(380));

  // A second save within the same millisecond keeps its own copy.
  test::writeBytes(target, test::pattern(380, 7));
  const KeptCopy second = keepReplacedCopy(target, kept, moment);
  ASSERT_TRUE(second.path);
  EXPECT_EQ(second.path->filename(), "2026-12-16_14-30-05.124Z_DIRUVAVER.bin");
  EXPECT_EQ(test::readBytes(*second.path), test::pattern(380, 7));

  // With the folder full, the oldest go; what is not a copy of ours stays.
  for (int i = 0; i < 120; ++i) {
    test::writeBytes(kept / keptCopyName(moment - hours(1) + seconds(i), "old.bin"), {1});
  }
  test::writeBytes(kept / "notes.txt", {2});
  ASSERT_TRUE(keepReplacedCopy(target, kept, moment + seconds(1)).path);
  std::vector<std::filesystem::path> left;
  for (const auto& entry : std::filesystem::directory_iterator(kept)) {
    left.push_back(entry.path().filename());
  }
  EXPECT_EQ(left.size(), keptCopiesLimit + 1);
  EXPECT_TRUE(std::filesystem::exists(kept / "notes.txt"));
  EXPECT_TRUE(std::filesystem::exists(*first.path));
  EXPECT_FALSE(
      std::filesystem::exists(kept / keptCopyName(moment - hours(1) + seconds(22), "old.bin")));
  EXPECT_TRUE(
      std::filesystem::exists(kept / keptCopyName(moment - hours(1) + seconds(23), "old.bin")));
}

TEST(ReplacedCopies, SaysWhyACopyCannotBeKept) {
  test::TempFolder folder;
  const std::filesystem::path target = folder / "a.bin";
  test::writeBytes(target, test::pattern(380));
  test::writeBytes(folder / "file", {1});

  const KeptCopy underAFile = keepReplacedCopy(target, folder / "file" / "replaced", moment);
  EXPECT_FALSE(underAFile.path);
  ASSERT_TRUE(underAFile.error);
  EXPECT_NE(underAFile.error->find("file"), std::string::npos) << *underAFile.error;

  const KeptCopy noFolder = keepReplacedCopy(target, std::nullopt, moment);
  EXPECT_EQ(noFolder.error, "the system names no folder for it");

  EXPECT_EQ(copyNotKeptMessage(target, "it is larger than 16 MiB"),
            target.string() +
                " was saved, but the file it replaced could not be kept first: it is larger than "
                "16 MiB");
}

}  // namespace
}  // namespace kestro
