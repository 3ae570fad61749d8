#include "app/file_access.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdint>

#include "support/temp_folder.h"

namespace kestro {
namespace {

using test::pattern;
using test::readBytes;
using test::TempFolder;
using test::writeBytes;

constexpr std::array<std::uintmax_t, 2> settingsSizes{380, 364};

TEST(ReadWholeFile, ReadsAnAcceptedLengthExactly) {
  TempFolder folder;
  for (const std::uintmax_t size : settingsSizes) {
    const auto file = folder / "settings.bin";
    writeBytes(file, pattern(size, 7));
    const ReadResult result = readWholeFile(file, settingsSizes);
    EXPECT_EQ(result.status, ReadStatus::read) << size;
    EXPECT_EQ(result.bytes, pattern(size, 7)) << size;
  }
}

TEST(ReadWholeFile, RefusesOtherLengthsWithoutAnError) {
  TempFolder folder;
  for (const std::size_t size : {0u, 1u, 363u, 365u, 379u, 381u, 4096u}) {
    const auto file = folder / "settings.bin";
    writeBytes(file, pattern(size));
    const ReadResult result = readWholeFile(file, settingsSizes);
    EXPECT_EQ(result.status, ReadStatus::sizeRefused) << size;
    EXPECT_TRUE(result.bytes.empty()) << size;
    EXPECT_TRUE(result.error.empty()) << size;
  }
}

TEST(ReadWholeFile, NamesTheFileAndTheReasonWhenItCannotBeRead) {
  TempFolder folder;
  std::filesystem::create_directory(folder / "folder.bin");
  ASSERT_EQ(::mkfifo((folder / "fifo.bin").c_str(), 0600), 0);
  const auto dir = (folder / "folder.bin").string();
  const auto fifo = (folder / "fifo.bin").string();
  const auto missing = (folder / "missing.bin").string();
  const struct {
    std::string path;
    std::string error;
  } cases[] = {
      {missing, "Cannot open " + missing + ": No such file or directory"},
      {dir, dir + " is not a regular file."},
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

TEST(ReadWholeFile, FailsWhenTheFileDeliversMoreThanItsLength) {
  // Files under /proc report a length of 0 and then deliver text: just what a file that grew
  // between fstat and read looks like.
  const std::array<std::uintmax_t, 1> zero{0};
  const ReadResult result = readWholeFile("/proc/self/status", zero);
  EXPECT_EQ(result.status, ReadStatus::failed);
  EXPECT_EQ(result.error,
            "Cannot read /proc/self/status: the file changed while it was being read.");
}

class FileReplacementTest : public ::testing::Test {
 protected:
  void SetUp() override { oldMask_ = ::umask(022); }
  void TearDown() override { ::umask(oldMask_); }

  static std::optional<std::string> replace(const std::filesystem::path& target,
                                            const std::vector<std::uint8_t>& bytes) {
    FileReplacement replacement(target);
    if (replacement.error()) {
      return replacement.error();
    }
    return replacement.commit(bytes);
  }

  static std::filesystem::perms permissions(const std::filesystem::path& path) {
    return std::filesystem::status(path).permissions();
  }

  TempFolder folder_;

 private:
  mode_t oldMask_ = 0;
};

using std::filesystem::perms;

TEST_F(FileReplacementTest, CreatesANewFileWithTheUsualPermissions) {
  const auto target = folder_ / "DIRUVAVER.bin";
  EXPECT_EQ(replace(target, pattern(380)), std::nullopt);
  EXPECT_EQ(readBytes(target), pattern(380));
  EXPECT_EQ(permissions(target),
            perms::owner_read | perms::owner_write | perms::group_read | perms::others_read);
  EXPECT_EQ(folder_.names(), std::vector<std::string>{"DIRUVAVER.bin"});
}

TEST_F(FileReplacementTest, ReplacesAnExistingFileKeepingItsPermissions) {
  const auto target = folder_ / "DIRUVAVER.bin";
  writeBytes(target, pattern(1000, 9));
  std::filesystem::permissions(target, perms::owner_read | perms::owner_write | perms::group_read);
  EXPECT_EQ(replace(target, pattern(380)), std::nullopt);
  EXPECT_EQ(readBytes(target), pattern(380));
  EXPECT_EQ(permissions(target), perms::owner_read | perms::owner_write | perms::group_read);
  EXPECT_EQ(folder_.names(), std::vector<std::string>{"DIRUVAVER.bin"});
}

TEST_F(FileReplacementTest, WritesThroughSymbolicLinksAndKeepsThem) {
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

TEST_F(FileReplacementTest, RefusesTargetsThatAreNotRegularFilesOrCannotBeCreated) {
  std::filesystem::create_directory(folder_ / "folder.bin");
  ASSERT_EQ(::mkfifo((folder_ / "fifo.bin").c_str(), 0600), 0);
  std::filesystem::create_symlink("self.bin", folder_ / "self.bin");
  const auto dir = (folder_ / "folder.bin").string();
  const auto fifo = (folder_ / "fifo.bin").string();
  const auto loop = (folder_ / "self.bin").string();
  const auto nowhere = (folder_ / "missing" / "x.bin").string();
  const struct {
    std::string path;
    std::string error;
  } cases[] = {
      {dir, dir + " is not a regular file."},
      {fifo, fifo + " is not a regular file."},
      {loop, "Cannot write " + loop + ": Too many levels of symbolic links."},
      {nowhere, "Cannot write " + nowhere + ": No such file or directory."},
  };
  const std::vector<std::string> before = folder_.names();
  for (const auto& c : cases) {
    FileReplacement replacement(c.path);
    EXPECT_EQ(replacement.error(), c.error);
    EXPECT_EQ(replacement.commit(pattern(380)), c.error);
  }
  EXPECT_EQ(folder_.names(), before);
  EXPECT_TRUE(std::filesystem::is_directory(folder_ / "folder.bin"));
}

TEST_F(FileReplacementTest, LeavesTheTargetAloneWhenNotCommitted) {
  const auto target = folder_ / "DIRUVAVER.bin";
  writeBytes(target, pattern(380, 5));
  {
    FileReplacement replacement(target);
    ASSERT_EQ(replacement.error(), std::nullopt);
    EXPECT_EQ(folder_.names().size(), 2u);  // the temporary file sits beside the target
  }
  EXPECT_EQ(readBytes(target), pattern(380, 5));
  EXPECT_EQ(folder_.names(), std::vector<std::string>{"DIRUVAVER.bin"});
}

}  // namespace
}  // namespace kestro
