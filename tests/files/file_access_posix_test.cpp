#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>

#include "files/file_access.h"
#include "files/file_access_test_support.h"
#include "support/temp_folder.h"

// What only a POSIX system has: FIFOs, device files, /proc, permission bits and symbolic links
// that any user may create.
namespace kestro {
namespace {

using test::pattern;
using test::readBytes;
using test::replace;
using test::settingsSizes;
using test::TempFolder;
using test::writeBytes;

TEST(ReadWholeFilePosix, RefusesSpecialFilesWithoutBlocking) {
  TempFolder folder;
  ASSERT_EQ(::mkfifo((folder / "fifo.bin").c_str(), 0600), 0);
  const auto fifo = (folder / "fifo.bin").string();
  const struct {
    std::string path;
    std::string error;
  } cases[] = {
      // Opening a FIFO with no writer must not hang.
      {fifo, fifo + " is not a regular file."},
      {"/dev/zero", "/dev/zero is not a regular file."},
  };
  for (const auto& c : cases) {
    const ReadResult result = readWholeFile(c.path, settingsSizes);
    EXPECT_EQ(result.status, ReadStatus::failed) << c.path;
    EXPECT_EQ(result.error, c.error);
    EXPECT_TRUE(result.bytes.empty()) << c.path;
  }
}

TEST(ReadWholeFilePosix, FailsWhenTheFileDeliversMoreThanItsLength) {
  // Files under /proc report a length of 0 and then deliver text: just what a file that grew
  // between fstat and read looks like.
  const std::array<std::uintmax_t, 1> zero{0};
  const ReadResult result = readWholeFile("/proc/self/status", zero);
  EXPECT_EQ(result.status, ReadStatus::failed);
  EXPECT_EQ(result.error,
            "Cannot read /proc/self/status: the file changed while it was being read.");
}

TEST(DisplayPath, EscapesWhatIsNotPrintableUtf8) {
  const struct {
    std::string bytes;
    std::string shown;
  } cases[] = {
      {"/media/cam/DIRUVAVER.bin", "/media/cam/DIRUVAVER.bin"},
      {"R\xC3\xA9glages \xE2\x82\xAC \xF0\x9F\x93\xB7.bin",
       "R\xC3\xA9glages \xE2\x82\xAC \xF0\x9F\x93\xB7.bin"},
      // A Latin-1 name, a cut-off sequence, an overlong '/', a surrogate, a code point past
      // U+10FFFF and a stray continuation byte.
      {"caf\xE9.bin", "caf\\xE9.bin"},
      {"x\xE2\x82.bin", "x\\xE2\\x82.bin"},
      {"\xC0\xAF", "\\xC0\\xAF"},
      {"\xED\xA0\x80", "\\xED\\xA0\\x80"},
      {"\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},
      {"\x80", "\\x80"},
      // Control characters would break the message apart or drive the terminal.
      {"two\nlines\t\x1B[2J\x7F", "two\\x0Alines\\x09\\x1B[2J\\x7F"},
      {"c1 \xC2\x9B", "c1 \\xC2\\x9B"},
      // Embeddings, overrides and isolates would reorder the name on screen.
      {"gpj.\xE2\x80\xAE"
       "bin",
       "gpj.\\xE2\\x80\\xAEbin"},
      {"\xE2\x81\xA6x\xE2\x81\xA9", "\\xE2\\x81\\xA6x\\xE2\\x81\\xA9"},
      // A backslash starts every escape, so it is escaped too: the four characters \xFF and the
      // byte 0xFF must not read the same.
      {"\\xFF", "\\x5CxFF"},
      {"\xFF", "\\xFF"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(displayPath(c.bytes), c.shown) << c.shown;
  }
}

TEST(DisplayPath, NamesAFileWhoseNameIsNotUtf8InEveryMessage) {
  TempFolder folder;
  const auto missing = folder / "caf\xE9.bin";
  const std::string shown = folder.path().string() + "/caf\\xE9.bin";
  EXPECT_EQ(readWholeFile(missing, settingsSizes).error,
            "Cannot open " + shown + ": No such file or directory");
  FileReplacement nowhere(folder / "caf\xE9" / "x.bin");
  EXPECT_EQ(nowhere.error(), "Cannot write " + folder.path().string() +
                                 "/caf\\xE9/x.bin: No such file or directory.");
}

class FileReplacementPosix : public ::testing::Test {
 protected:
  void SetUp() override { oldMask_ = ::umask(022); }
  void TearDown() override { ::umask(oldMask_); }

  static std::filesystem::perms permissions(const std::filesystem::path& path) {
    return std::filesystem::status(path).permissions();
  }

  TempFolder folder_;

 private:
  mode_t oldMask_ = 0;
};

using std::filesystem::perms;

TEST_F(FileReplacementPosix, CreatesANewFileWithTheUsualPermissions) {
  const auto target = folder_ / "DIRUVAVER.bin";
  EXPECT_EQ(replace(target, pattern(380)), std::nullopt);
  EXPECT_EQ(permissions(target),
            perms::owner_read | perms::owner_write | perms::group_read | perms::others_read);
}

TEST_F(FileReplacementPosix, ReplacesAnExistingFileKeepingItsPermissions) {
  const auto target = folder_ / "DIRUVAVER.bin";
  writeBytes(target, pattern(1000, 9));
  std::filesystem::permissions(target, perms::owner_read | perms::owner_write | perms::group_read);
  EXPECT_EQ(replace(target, pattern(380)), std::nullopt);
  EXPECT_EQ(readBytes(target), pattern(380));
  EXPECT_EQ(permissions(target), perms::owner_read | perms::owner_write | perms::group_read);
  EXPECT_EQ(folder_.names(), std::vector<std::string>{"DIRUVAVER.bin"});
}

TEST_F(FileReplacementPosix, WritesThroughSymbolicLinksAndKeepsThem) {
  std::filesystem::create_directory(folder_ / "real");
  writeBytes(folder_ / "real" / "old.bin", pattern(10));
  // A relative link to an existing file, a link to that link, and a dangling link.
  std::filesystem::create_symlink("real/old.bin", folder_ / "link.bin");
  std::filesystem::create_symlink(folder_ / "link.bin", folder_ / "chain.bin");
  std::filesystem::create_symlink("real/new.bin", folder_ / "dangling.bin");

  EXPECT_EQ(replace(folder_ / "chain.bin", pattern(380, 1)), std::nullopt);
  EXPECT_EQ(replace(folder_ / "dangling.bin", pattern(380, 2)), std::nullopt);

  EXPECT_TRUE(std::filesystem::is_symlink(folder_ / "link.bin"));
  EXPECT_TRUE(std::filesystem::is_symlink(folder_ / "chain.bin"));
  EXPECT_TRUE(std::filesystem::is_symlink(folder_ / "dangling.bin"));
  EXPECT_EQ(readBytes(folder_ / "real" / "old.bin"), pattern(380, 1));
  EXPECT_EQ(readBytes(folder_ / "real" / "new.bin"), pattern(380, 2));
}

TEST_F(FileReplacementPosix, RefusesAFifoAndALinkLoop) {
  ASSERT_EQ(::mkfifo((folder_ / "fifo.bin").c_str(), 0600), 0);
  std::filesystem::create_symlink("self.bin", folder_ / "self.bin");
  const auto fifo = (folder_ / "fifo.bin").string();
  const auto loop = (folder_ / "self.bin").string();
  const struct {
    std::string path;
    std::string error;
  } cases[] = {
      {fifo, fifo + " is not a regular file."},
      {loop, "Cannot write " + loop + ": Too many levels of symbolic links."},
  };
  const std::vector<std::string> before = folder_.names();
  for (const auto& c : cases) {
    FileReplacement replacement(c.path);
    EXPECT_EQ(replacement.error(), c.error);
    EXPECT_EQ(replacement.commit(pattern(380)), c.error);
  }
  EXPECT_EQ(folder_.names(), before);
}

TEST_F(FileReplacementPosix, SavesUnderNamesUpToTheLongestTheSystemAllows) {
  for (const std::size_t length : {200u, 244u, 250u, 255u}) {
    const auto target = folder_ / (std::string(length - 4, 'n') + ".bin");
    writeBytes(target, pattern(380, 3));
    EXPECT_EQ(replace(target, pattern(380)), std::nullopt) << length;
    EXPECT_EQ(readBytes(target), pattern(380)) << length;
    EXPECT_EQ(folder_.names(), std::vector<std::string>{target.filename().string()}) << length;
    std::filesystem::remove(target);
  }
}

// Replacing gives the name a new file; other hard links keep the old one. The old content stays
// whole there, which writing in place could not promise if the save were cut short, so the save
// goes ahead and says so.
TEST_F(FileReplacementPosix, SaysThatOtherHardLinksKeepTheOldContent) {
  const auto target = folder_ / "DIRUVAVER.bin";
  writeBytes(target, pattern(380, 5));
  std::filesystem::create_hard_link(target, folder_ / "backup.bin");
  std::filesystem::create_hard_link(target, folder_ / "copy.bin");
  FileReplacement replacement(target);
  ASSERT_EQ(replacement.error(), std::nullopt);
  EXPECT_EQ(replacement.warning(), std::nullopt);  // nothing to say before the save is done
  EXPECT_EQ(replacement.commit(pattern(380)), std::nullopt);
  EXPECT_EQ(replacement.warning(), target.string() +
                                       " was saved, but its 2 other names (hard links) still "
                                       "hold the old content.");
  EXPECT_EQ(readBytes(target), pattern(380));
  EXPECT_EQ(readBytes(folder_ / "backup.bin"), pattern(380, 5));

  // backup.bin and copy.bin are still one file.
  FileReplacement again(folder_ / "backup.bin");
  EXPECT_EQ(again.commit(pattern(380, 1)), std::nullopt);
  EXPECT_EQ(again.warning(), (folder_ / "backup.bin").string() +
                                 " was saved, but its other name (a hard link) still holds the "
                                 "old content.");
  FileReplacement alone(target);
  EXPECT_EQ(alone.commit(pattern(380, 2)), std::nullopt);
  EXPECT_EQ(alone.warning(), std::nullopt);
}

// A link that another user made in a shared (sticky, world-writable) folder is followed neither
// to read nor to write, wherever it is on the way: as the last name, as a folder of the path, or
// reached through other links. The rule holds even where the kernel's own guard is switched off.
TEST_F(FileReplacementPosix, FollowsNoLinkAnotherUserPlantedInASharedFolder) {
  if (::geteuid() != 0) {
    GTEST_SKIP() << "making another user's link needs root";
  }
  constexpr uid_t other = 4102;
  const auto link = [](const std::filesystem::path& to, const std::filesystem::path& at,
                       uid_t owner) {
    std::filesystem::create_symlink(to, at);
    ASSERT_EQ(::lchown(at.c_str(), owner, static_cast<gid_t>(-1)), 0) << at;
  };
  const auto shared = folder_ / "shared";
  const auto theirs = folder_ / "theirs";
  const auto plain = folder_ / "plain";
  const auto home = folder_ / "home";
  for (const auto& folder : {shared, theirs, plain, home}) {
    std::filesystem::create_directory(folder);
  }
  ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
  ASSERT_EQ(::chmod(theirs.c_str(), 01777), 0);
  ASSERT_EQ(::chown(theirs.c_str(), other, other), 0);
  ASSERT_EQ(::chmod(plain.c_str(), 0777), 0);
  link(home, shared / "cam", other);
  link(home / "DIRUVAVER.bin", shared / "file.bin", other);
  link(home, shared / "mine", 0);
  link(home, plain / "cam", other);
  link(home, theirs / "cam", other);
  link("cam", shared / "hop", 0);
  link("../shared/cam", home / "back", 0);
  link(shared / "cam" / "DIRUVAVER.bin", home / "via.bin", 0);

  const std::string planted =
      " is a link that another user made in a shared folder, and such "
      "links are not followed.";
  const struct {
    std::filesystem::path path;
    std::string refusal;  // what stops it, or nothing when the links are followed
  } cases[] = {
      {shared / "cam" / "DIRUVAVER.bin", (shared / "cam").string() + planted},
      {shared / "file.bin", "it" + planted},
      {shared / "hop" / "DIRUVAVER.bin", (shared / "cam").string() + planted},
      {home / "back" / "DIRUVAVER.bin", (home / "../shared/cam").string() + planted},
      {home / "via.bin", (shared / "cam").string() + planted},
      // The user's own link, one in a folder that is not shared, one of the shared folder's
      // owner.
      {shared / "mine" / "DIRUVAVER.bin", ""},
      {plain / "cam" / "DIRUVAVER.bin", ""},
      {theirs / "cam" / "DIRUVAVER.bin", ""},
  };
  std::uint8_t seed = 1;
  for (const auto& c : cases) {
    const auto victim = home / "DIRUVAVER.bin";
    writeBytes(victim, pattern(380, seed));
    const ReadResult read = readWholeFile(c.path, settingsSizes);
    FileReplacement replacement(c.path);
    if (c.refusal.empty()) {
      EXPECT_EQ(read.bytes, pattern(380, seed)) << c.path << ": " << read.error;
      EXPECT_EQ(replacement.error(), std::nullopt) << c.path;
      EXPECT_EQ(replacement.commit(pattern(380, seed + 1)), std::nullopt) << c.path;
      EXPECT_EQ(readBytes(victim), pattern(380, seed + 1)) << c.path;
    } else {
      EXPECT_EQ(read.status, ReadStatus::failed) << c.path;
      EXPECT_EQ(read.error, "Cannot open " + c.path.string() + ": " + c.refusal);
      EXPECT_EQ(replacement.error(), "Cannot write " + c.path.string() + ": " + c.refusal);
      EXPECT_NE(replacement.commit(pattern(380, seed + 1)), std::nullopt) << c.path;
      EXPECT_EQ(readBytes(victim), pattern(380, seed)) << c.path;
    }
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(home)) {
      left.push_back(entry.path().filename().string());
    }
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"DIRUVAVER.bin", "back", "via.bin"})) << c.path;
    seed += 2;
  }
}

}  // namespace
}  // namespace kestro
