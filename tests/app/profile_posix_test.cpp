#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "app/profile.h"
#include "support/temp_folder.h"

namespace kestro {
namespace {

// A FIFO is a POSIX thing: reading it as a profile must be refused, not hang.
TEST(ProfilePosix, RefusesAFifoWithoutBlocking) {
  test::TempFolder folder;
  const auto fifo = folder / "fifo.json";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const ParsedProfile profile = readProfile(fifo);
  EXPECT_FALSE(profile.changes);
  EXPECT_NE(profile.error.find(fifo.string()), std::string::npos) << profile.error;
}

}  // namespace
}  // namespace kestro
