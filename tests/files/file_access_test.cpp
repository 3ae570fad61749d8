/*
 * Exercises reading and replacing whole files through real files in a temporary folder, with the
 * expectations that hold on every platform. Reads end as read, sizeRefused or failed, and only
 * failed carries an error text. A FileReplacement checks its target when constructed and changes
 * it only in commit, so a caller can look at error() before handing over any bytes.
 */
#include "files/file_access.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "files/file_access_test_support.h"
#include "support/temp_folder.h"

namespace kestro {
namespace {

using test::pattern;
using test::readBytes;
using test::replace;
using test::settingsSizes;
using test::TempFolder;
using test::writeBytes;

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
  // The lengths sit one byte either side of the accepted 364 and 380, plus an empty file and a
  // much larger one. A refused length is a status of its own with an empty error, so callers must
  // test the status and not the text.
  for (const std::size_t size : {0u, 1u, 363u, 365u, 379u, 381u, 4096u}) {
    const auto file = folder / "settings.bin";
    writeBytes(file, pattern(size));
    const ReadResult result = readWholeFile(file, settingsSizes);
    EXPECT_EQ(result.status, ReadStatus::sizeRefused) << size;
    EXPECT_TRUE(result.bytes.empty()) << size;
    EXPECT_TRUE(result.error.empty()) << size;
  }
}

// The same words on every platform, whatever the system calls the failure.
TEST(ReadWholeFile, NamesTheFileAndTheReasonWhenItCannotBeRead) {
  TempFolder folder;
  std::filesystem::create_directory(folder / "folder.bin");
  const auto dir = (folder / "folder.bin").string();
  const auto missing = (folder / "missing.bin").string();
  const auto missingFolder = (folder / "missing" / "x.bin").string();
  const struct {
    std::string path;
    std::string error;
  } cases[] = {
      {missing, "Cannot open " + missing + ": No such file or directory"},
      {missingFolder, "Cannot open " + missingFolder + ": No such file or directory"},
      {dir, dir + " is not a regular file."},
  };
  for (const auto& c : cases) {
    const ReadResult result = readWholeFile(c.path, settingsSizes);
    EXPECT_EQ(result.status, ReadStatus::failed) << c.path;
    EXPECT_EQ(result.error, c.error);
    EXPECT_TRUE(result.bytes.empty()) << c.path;
  }
}

// Past the cache, in whole sectors on Windows: lengths around a sector's edge come back exact.
TEST(ReadBackFromDevice, ReadsWhatWasWrittenAndRefusesALongerFile) {
  TempFolder folder;
  const auto file = folder / "DIRUVAVER.bin";
  // 4095, 4096 and 4097 straddle one 4096-byte block; 70000 spans 17 blocks and leaves 368 bytes
  // over, so a result rounded to whole blocks would fail the comparison.
  for (const std::size_t size : {0u, 380u, 4095u, 4096u, 4097u, 70000u}) {
    replace(file, pattern(size, 3));
    const ReadResult back = readBackFromDevice(file, size);
    EXPECT_EQ(back.status, ReadStatus::read) << size;
    EXPECT_EQ(back.bytes, pattern(size, 3)) << size;
    // The second argument is an upper limit, not the exact length expected. For size 0 the
    // unsigned subtraction wraps to the largest size_t, so the empty file lies within the limit
    // and is read; for the other sizes the file is one byte too long.
    EXPECT_EQ(readBackFromDevice(file, size - 1).status,
              size == 0 ? ReadStatus::read : ReadStatus::sizeRefused)
        << size;
  }
  const auto missing = (folder / "missing.bin").string();
  const ReadResult gone = readBackFromDevice(missing, 380);
  EXPECT_EQ(gone.status, ReadStatus::failed);
  EXPECT_EQ(gone.error, "Cannot open " + missing + ": No such file or directory");
}

TEST(FileReplacement, CreatesANewFileOrReplacesAnExistingOneLeavingNothingElse) {
  TempFolder folder;
  const auto target = folder / "DIRUVAVER.bin";
  EXPECT_EQ(replace(target, pattern(380)), std::nullopt);
  EXPECT_EQ(readBytes(target), pattern(380));
  // The old file is longer than the new one and has another pattern, so a tail left over from its
  // 1000 bytes would show in the comparison below.
  writeBytes(target, pattern(1000, 9));
  EXPECT_EQ(replace(target, pattern(380, 3)), std::nullopt);
  EXPECT_EQ(readBytes(target), pattern(380, 3));
  EXPECT_EQ(folder.names(), std::vector<std::string>{"DIRUVAVER.bin"});
}

TEST(FileReplacement, RefusesAFolderAndATargetInAMissingFolder) {
  TempFolder folder;
  std::filesystem::create_directory(folder / "folder.bin");
  const auto dir = (folder / "folder.bin").string();
  const auto nowhere = (folder / "missing" / "x.bin").string();
  const struct {
    std::string path;
    std::string error;
  } cases[] = {
      {dir, dir + " is not a regular file."},
      {nowhere, "Cannot write " + nowhere + ": No such file or directory."},
  };
  for (const auto& c : cases) {
    FileReplacement replacement(c.path);
    EXPECT_EQ(replacement.error(), c.error);
    // Calling commit after a refusal is allowed: it returns the constructor's error again and
    // leaves the folder as it was.
    EXPECT_EQ(replacement.commit(pattern(380)), c.error);
  }
  EXPECT_EQ(folder.names(), std::vector<std::string>{"folder.bin"});
  EXPECT_TRUE(std::filesystem::is_directory(folder / "folder.bin"));
}

TEST(FileReplacement, LeavesTheTargetAloneWhenNotCommitted) {
  TempFolder folder;
  const auto target = folder / "DIRUVAVER.bin";
  writeBytes(target, pattern(380, 5));
  {
    // The inner block ends the replacement's life without a commit. Its destructor has run before
    // the checks below, which expect the old bytes and no leftover temporary file.
    FileReplacement replacement(target);
    ASSERT_EQ(replacement.error(), std::nullopt);
  }
  EXPECT_EQ(readBytes(target), pattern(380, 5));
  EXPECT_EQ(folder.names(), std::vector<std::string>{"DIRUVAVER.bin"});
}

}  // namespace
}  // namespace kestro
