#include <gtest/gtest.h>

#include "files/file_access.h"
#include "files/file_access_test_support.h"
#include "support/temp_folder.h"

namespace kestro {
namespace {

using test::pattern;
using test::readBytes;
using test::replace;
using test::TempFolder;
using test::writeBytes;

// A read-only file is the Windows way of saying "do not change this"; it is refused, not
// replaced behind the user's back.
TEST(FileReplacementWindows, RefusesAReadOnlyTargetAndLeavesItAlone) {
  TempFolder folder;
  const auto target = folder / "DIRUVAVER.bin";
  writeBytes(target, pattern(380, 4));
  std::filesystem::permissions(target, std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::remove);
  EXPECT_EQ(replace(target, pattern(380)),
            "Cannot write " + target.string() + ": Permission denied. The file was not changed.");
  EXPECT_EQ(readBytes(target), pattern(380, 4));
  EXPECT_EQ(folder.names(), std::vector<std::string>{"DIRUVAVER.bin"});
  std::filesystem::permissions(target, std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::add);
}

}  // namespace
}  // namespace kestro
