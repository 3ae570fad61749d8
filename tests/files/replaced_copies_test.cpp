/*
 * Tests the copies kept of files that a save replaces. keepReplacedCopy puts a copy, named by time
 * and original name, into a folder together with a record of where it came from; discardKeptCopy
 * takes both away again, and pruneReplacedCopies thins the folder out. The time is passed in as an
 * argument, so fixed moments make names and ages predictable. The naming and surplus rules are
 * also tested on bare paths, without touching the disk.
 */
#include "files/replaced_copies.h"

#include <gtest/gtest.h>

#include <chrono>
#include <latch>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "support/temp_folder.h"

namespace kestro {
namespace {

using namespace std::chrono;
using Bytes = std::vector<std::uint8_t>;

std::string repeated(const std::string& text, int times) {
  std::string all;
  for (int i = 0; i < times; ++i) {
    all += text;
  }
  return all;
}

// 2026-12-16 14:30:05.123 UTC.
const system_clock::time_point moment =
    sys_days(year(2026) / 12 / 16) + hours(14) + minutes(30) + seconds(5) + milliseconds(123);

// Going through char8_t makes the path read the bytes as UTF-8 on every platform; a plain
// std::string would be taken in the system's narrow encoding on Windows.
std::filesystem::path utf8Path(const std::string& text) {
  return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

std::string utf8Text(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

TEST(ReplacedCopies, NamesSayWhenAndWhatAndSortAsTheyWereMade) {
  struct Case {
    system_clock::time_point when;
    std::string original;
    std::string name;
  };
  // The stamp has a fixed width with zero-padded fields, so comparing names as text compares their
  // times. The limit of 200 units applies to the original name alone, after these 25 characters.
  const std::string stamp = "2026-12-16_14-30-05.123Z_";
  std::vector<Case> cases{
      {moment, "/cards/DIRUVAVER.bin", stamp + "DIRUVAVER.bin"},
      {sys_days(year(2027) / 1 / 2), "club.json", "2027-01-02_00-00-00.000Z_club.json"},
      {moment, std::string(300, 'a'), stamp + std::string(200, 'a')},
  };
  // A long name is cut to 200 of the system's own units, never inside a character: bytes of
  // UTF-8 where names are bytes, UTF-16 units where they are wide.
  if constexpr (sizeof(std::filesystem::path::value_type) == 1) {
    // 85 three-byte characters give 66 whole ones within 200 bytes.
    cases.push_back({moment, repeated("\u20AC", 85), stamp + repeated("\u20AC", 66)});
    // The last character takes two bytes, 200 and 201, so the whole character is dropped and 199
    // bytes remain. In the next case it ends exactly at byte 200 and stays, and only the
    // exclamation mark goes.
    cases.push_back({moment, std::string(199, 'a') + "\u00E9", stamp + std::string(199, 'a')});
    cases.push_back(
        {moment, std::string(198, 'a') + "\u00E9!", stamp + std::string(198, 'a') + "\u00E9"});
  } else {
    // 101 characters outside the basic plane take 202 units: 100 whole ones fit.
    cases.push_back({moment, repeated("\U0001F600", 101), stamp + repeated("\U0001F600", 100)});
    // The last character is a surrogate pair in units 200 and 201, so it is dropped whole. The 85
    // euro signs after it take one unit each here and need no cut.
    cases.push_back({moment, std::string(199, 'a') + "\U0001F600", stamp + std::string(199, 'a')});
    cases.push_back({moment, repeated("\u20AC", 85), stamp + repeated("\u20AC", 85)});
  }
  for (const Case& c : cases) {
    const std::filesystem::path name = keptCopyName(c.when, utf8Path(c.original));
    EXPECT_EQ(utf8Text(name), c.name);
    EXPECT_TRUE(isKeptCopyName(name)) << c.name;
  }
  // The stamp decides before the name does: b.bin sorts ahead of a.bin because it is one
  // millisecond older.
  EXPECT_LT(keptCopyName(moment, "b.bin"), keptCopyName(moment + milliseconds(1), "a.bin"));
  // Near misses, in order: no stamp at all, a stamp with no name behind it, a letter among the
  // milliseconds, and a space where the underscore belongs.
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
  // Puts two copies out of order, so the result cannot rely on the names arriving sorted by time.
  std::swap(names[5], names[90]);
  const auto later = moment + hours(1);
  // The list holds 105 names, but the two foreign ones do not count towards the limit, so 103
  // copies fit exactly. With a limit of 100 the three oldest are returned, oldest first. The empty
  // last argument means that no copy was just made.
  EXPECT_TRUE(surplusCopies(names, 103, later, {}).empty());
  EXPECT_EQ(surplusCopies(names, 100, later, {}),
            (std::vector<std::filesystem::path>{keptCopyName(moment, "a.bin"),
                                                keptCopyName(moment + seconds(1), "a.bin"),
                                                keptCopyName(moment + seconds(2), "a.bin")}));
}

TEST(ReplacedCopies, NeitherTheCopyJustMadeNorOneOfTheRightTimeMakesWayForAFutureStamp) {
  // The clock was a year ahead for a while: those copies' stamps lie about their age.
  std::vector<std::filesystem::path> names;
  for (int i = 0; i < 100; ++i) {
    names.push_back(keptCopyName(moment + days(365) + seconds(i), "a.bin"));
  }
  names.push_back(keptCopyName(moment - hours(1), "b.bin"));
  const std::filesystem::path justMade = keptCopyName(moment, "a.bin");
  names.push_back(justMade);
  // There are 102 copies for a limit of 100, so two must go. By stamp alone those would be b.bin
  // and the copy just made; instead the two earliest stamps from the future are chosen.
  EXPECT_EQ(
      surplusCopies(names, 100, moment, justMade),
      (std::vector<std::filesystem::path>{keptCopyName(moment + days(365), "a.bin"),
                                          keptCopyName(moment + days(365) + seconds(1), "a.bin")}));
  // Whatever the limit, the copy just made stays.
  EXPECT_EQ(surplusCopies(names, 0, moment, justMade).size(), names.size() - 1);
}

// Each copy's origin record goes with it: when the save fails, when it is pruned, and when the
// copy was removed by hand.
TEST(ReplacedCopies, OriginRecordsNameTheReplacedFileAndGoWithTheirCopies) {
  test::TempFolder folder;
  const std::filesystem::path kept = folder / "replaced";
  const std::filesystem::path target = folder / "DIRUVAVER.bin";
  test::writeBytes(target, test::pattern(380));
  const std::filesystem::path copy = *keepReplacedCopy(target, kept, moment).path;
  const std::filesystem::path record = kept / originRecordName(copy.filename());
  EXPECT_EQ(originInRecord(test::readBytes(record)), target);
  EXPECT_EQ(originInRecord(originRecord(target)), target);

  // Discarding takes only the copy's path, and the record beside it goes too. That also frees the
  // name, so the next copy can use the same moment again.
  discardKeptCopy(copy);
  EXPECT_FALSE(std::filesystem::exists(copy) || std::filesystem::exists(record));

  // A record without its copy goes once it is an hour old; younger, it may be another save's
  // that is still making its copy.
  const std::filesystem::path removedByHand = *keepReplacedCopy(target, kept, moment).path;
  std::filesystem::remove(removedByHand);
  const std::filesystem::path orphan = kept / originRecordName(removedByHand.filename());
  const std::filesystem::path last = *keepReplacedCopy(target, kept, moment + seconds(1)).path;
  // The two prune calls differ only in the time passed in: the orphan is one second old by its
  // stamp in the first and two hours old in the second. The record of the last copy outlives both
  // because its copy is still there.
  pruneReplacedCopies(kept, last, moment + seconds(1));
  EXPECT_TRUE(std::filesystem::exists(orphan));
  pruneReplacedCopies(kept, last, moment + hours(2));
  EXPECT_FALSE(std::filesystem::exists(orphan));
  EXPECT_TRUE(std::filesystem::exists(kept / originRecordName(last.filename())));
}

TEST(ReplacedCopies, KeepsTheReplacedBytesAndPrunesToTheNewest) {
  test::TempFolder folder;
  const std::filesystem::path kept = folder / "state" / "replaced";
  const std::filesystem::path target = folder / "DIRUVAVER.bin";

  // Nothing to keep: no copy, no complaint, no folder.
  const KeptCopy none = keepReplacedCopy(target, kept, moment);
  // A target that does not exist is not a failure: path and error are both empty, so callers must
  // not take a missing path for an error.
  EXPECT_FALSE(none.path || none.error);
  EXPECT_FALSE(std::filesystem::exists(kept));

  test::writeBytes(target, test::pattern(380));
  const KeptCopy first = keepReplacedCopy(target, kept, moment);
  ASSERT_TRUE(first.path) << first.error.value_or("");
  EXPECT_EQ(*first.path, kept / "2026-12-16_14-30-05.123Z_DIRUVAVER.bin");
  EXPECT_EQ(test::readBytes(*first.path), test::pattern(380));

  // A second save within the same millisecond keeps its own copy.
  test::writeBytes(target, test::pattern(380, 7));
  // The name for this moment is already taken, so the copy moves on to the next free millisecond,
  // .124 instead of .123, rather than overwriting the first.
  const KeptCopy second = keepReplacedCopy(target, kept, moment);
  ASSERT_TRUE(second.path);
  EXPECT_EQ(second.path->filename(), "2026-12-16_14-30-05.124Z_DIRUVAVER.bin");
  EXPECT_EQ(test::readBytes(*second.path), test::pattern(380, 7));

  // With the folder full, the oldest go; what is not a copy of ours stays.
  for (int i = 0; i < 120; ++i) {
    // These are written directly, without keepReplacedCopy, and so have no origin records. Their
    // stamps run from an hour before the moment in steps of a second, which makes them older than
    // the three real copies.
    test::writeBytes(kept / keptCopyName(moment - hours(1) + seconds(i), "old.bin"), {1});
  }
  test::writeBytes(kept / "notes.txt", {2});
  const KeptCopy third = keepReplacedCopy(target, kept, moment + seconds(1));
  ASSERT_TRUE(third.path);
  pruneReplacedCopies(kept, *third.path, moment + seconds(1));
  std::vector<std::filesystem::path> left;
  std::vector<std::filesystem::path> records;
  // The name of a record for an empty copy name is the prefix that records share, which is how
  // they are told apart from the copies.
  for (const auto& entry : std::filesystem::directory_iterator(kept)) {
    (entry.path().filename().native().starts_with(originRecordName("").native()) ? records : left)
        .push_back(entry.path().filename());
  }
  // The one extra is notes.txt, which pruning neither counts nor removes.
  EXPECT_EQ(left.size(), keptCopiesLimit + 1);
  // The copies made here have their origin records; the others never had one.
  EXPECT_EQ(records.size(), 3u);
  for (const auto& made : {first.path, second.path, third.path}) {
    EXPECT_TRUE(std::filesystem::exists(kept / originRecordName(made->filename())));
  }
  EXPECT_TRUE(std::filesystem::exists(kept / "notes.txt"));
  EXPECT_TRUE(std::filesystem::exists(*first.path));
  // 120 old copies and 3 new ones make 123, so the 23 oldest, numbers 0 to 22, go and number 23 is
  // the first to stay.
  EXPECT_FALSE(
      std::filesystem::exists(kept / keptCopyName(moment - hours(1) + seconds(22), "old.bin")));
  EXPECT_TRUE(
      std::filesystem::exists(kept / keptCopyName(moment - hours(1) + seconds(23), "old.bin")));
}

TEST(ReplacedCopies, SavesInTheSameMillisecondEachKeepTheirOwnCopy) {
  test::TempFolder folder;
  const std::filesystem::path kept = folder / "replaced";
  constexpr int saves = 8;
  for (int round = 0; round < 20; ++round) {
    std::vector<KeptCopy> copies(saves);
    std::vector<std::thread> threads;
    std::latch start(saves);
    // Rounds lie a second apart, far more than the few milliseconds by which eight clashing saves
    // move their names, so one round does not run into the names of another.
    const auto when = moment + seconds(round);
    // Each card's file has the same name, so each copy's first choice of name is the same.
    for (int i = 0; i < saves; ++i) {
      const std::filesystem::path card = folder / ("card" + std::to_string(i));
      std::filesystem::create_directories(card);
      const std::filesystem::path target = card / "DIRUVAVER.bin";
      test::writeBytes(target, test::pattern(380, static_cast<std::uint8_t>(i)));
      // The card number, target and time are captured by value because they change or end with
      // each pass of a loop. The vector already has its full size, so each thread writes its own
      // element and nothing is reallocated under the others.
      threads.emplace_back([&copies, &start, i, target, &kept, when] {
        // The latch holds every thread until all eight have arrived, so that the saves really
        // compete for the same name.
        start.arrive_and_wait();
        copies[static_cast<std::size_t>(i)] = keepReplacedCopy(target, kept, when);
      });
    }
    // Joining comes before any result is read, and before the latch and the vector that the
    // threads refer to go out of scope.
    for (std::thread& thread : threads) {
      thread.join();
    }
    std::set<std::filesystem::path> paths;
    for (int i = 0; i < saves; ++i) {
      const KeptCopy& copy = copies[static_cast<std::size_t>(i)];
      ASSERT_TRUE(copy.path) << copy.error.value_or("");
      paths.insert(*copy.path);
      // Each card has its own pattern, so a copy that another save had overwritten or mixed with
      // its own bytes would show here.
      EXPECT_EQ(test::readBytes(*copy.path), test::pattern(380, static_cast<std::uint8_t>(i)))
          << *copy.path;
    }
    // The set drops duplicates, so eight entries mean that no two saves were given the same path.
    EXPECT_EQ(paths.size(), std::size_t{saves});
  }
}

TEST(ReplacedCopies, SaysWhyACopyCannotBeKept) {
  test::TempFolder folder;
  const std::filesystem::path target = folder / "a.bin";
  test::writeBytes(target, test::pattern(380));
  test::writeBytes(folder / "file", {1});

  // The parent of the wanted folder is an ordinary file, so the folder cannot be created. The
  // error only has to mention that name.
  const KeptCopy underAFile = keepReplacedCopy(target, folder / "file" / "replaced", moment);
  EXPECT_FALSE(underAFile.path);
  ASSERT_TRUE(underAFile.error);
  EXPECT_NE(underAFile.error->find("file"), std::string::npos) << *underAFile.error;

  // Without a folder there is nowhere to put the copy, and this is reported as an error, unlike a
  // target that does not exist.
  const KeptCopy noFolder = keepReplacedCopy(target, std::nullopt, moment);
  EXPECT_EQ(noFolder.error, "the system names no folder for it");

  // The message is built from the path and the reason alone, so the small file here can stand in
  // for one that is too large. It says first that the save itself succeeded.
  EXPECT_EQ(copyNotKeptMessage(target, "it is larger than 16 MiB"),
            target.string() +
                " was saved, but the file it replaced could not be kept first: it is larger than "
                "16 MiB");
}

}  // namespace
}  // namespace kestro
