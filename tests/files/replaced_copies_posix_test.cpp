#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "files/replaced_copies.h"
#include "support/temp_folder.h"

namespace kestro {
namespace {

// What the user's own folders and copies look like on a POSIX system: modes and links.

using namespace std::chrono;

std::filesystem::perms permissions(const std::filesystem::path& path) {
  return std::filesystem::symlink_status(path).permissions();
}

const system_clock::time_point moment = sys_days(year(2026) / 12 / 16) + hours(14);

TEST(ReplacedCopies, CopiesAreTheUsersAloneAndNeverOverwriteOrFollowAName) {
  test::TempFolder folder;
  const std::filesystem::path kept = folder / "state" / "replaced";
  const std::filesystem::path target = folder / "DIRUVAVER.bin";
  test::writeBytes(target, test::pattern(380));
  std::filesystem::permissions(target, std::filesystem::perms(0644));

  const KeptCopy first = keepReplacedCopy(target, kept, moment);
  ASSERT_TRUE(first.path) << first.error.value_or("");
  using std::filesystem::perms;
  EXPECT_EQ(permissions(*first.path), perms(0600));
  EXPECT_EQ(permissions(kept), perms(0700));
  EXPECT_EQ(permissions(folder / "state"), perms(0700));

  // A folder that an older version made for everyone to read is made the user's alone.
  std::filesystem::permissions(kept, perms(0755));
  ASSERT_TRUE(keepReplacedCopy(target, kept, moment + seconds(1)).path);
  EXPECT_EQ(permissions(kept), perms(0700));

  // The next moment's name is a link to a file that does not exist yet: neither is touched.
  const std::filesystem::path elsewhere = folder / "elsewhere";
  std::filesystem::create_symlink(elsewhere,
                                  kept / keptCopyName(moment + seconds(2), "DIRUVAVER.bin"));
  const KeptCopy besideTheLink = keepReplacedCopy(target, kept, moment + seconds(2));
  ASSERT_TRUE(besideTheLink.path);
  EXPECT_EQ(besideTheLink.path->filename(),
            keptCopyName(moment + seconds(2) + milliseconds(1), "DIRUVAVER.bin"));
  EXPECT_FALSE(std::filesystem::exists(elsewhere));
  EXPECT_TRUE(
      std::filesystem::is_symlink(kept / keptCopyName(moment + seconds(2), "DIRUVAVER.bin")));
  EXPECT_EQ(test::readBytes(*besideTheLink.path), test::pattern(380));
}

TEST(ReplacedCopies, AFolderOthersCouldTamperWithIsRefused) {
  test::TempFolder folder;
  const std::filesystem::path target = folder / "a.bin";
  test::writeBytes(target, test::pattern(380));
  std::filesystem::create_directory(folder / "elsewhere");

  // The copies' folder, or one above it in the user's own, is a link: not followed.
  std::filesystem::create_directory_symlink(folder / "elsewhere", folder / "replaced");
  std::filesystem::create_directory_symlink(folder / "elsewhere", folder / "state");
  // A folder of the user's own that anyone may write.
  std::filesystem::create_directory(folder / "open");
  std::filesystem::permissions(folder / "open", std::filesystem::perms(0777));
  std::filesystem::create_directory(folder / "team");
  std::filesystem::permissions(folder / "team", std::filesystem::perms(0770));
  const struct {
    std::filesystem::path copies;
    std::string error;
  } cases[] = {
      {folder / "replaced",
       (folder / "replaced").string() + " is a link, and no link is followed there"},
      {folder / "state" / "replaced",
       (folder / "state").string() + " is a link, and no link is followed there"},
      {folder / "open" / "replaced", (folder / "open").string() + " can be written by other users"},
      {folder / "team", (folder / "team").string() + " can be written by other users"},
  };
  for (const auto& c : cases) {
    const KeptCopy copy = keepReplacedCopy(target, c.copies, moment);
    EXPECT_FALSE(copy.path) << c.copies;
    EXPECT_EQ(copy.error, c.error);
  }
  EXPECT_TRUE(std::filesystem::is_empty(folder / "elsewhere"));
  EXPECT_TRUE(std::filesystem::is_empty(folder / "open"));
}

}  // namespace
}  // namespace kestro
