#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "app/save_file.h"
#include "files/replaced_copies.h"
#include "support/command_models.h"
#include "support/temp_folder.h"

namespace kestro {
namespace {

// Points XDG_STATE_HOME elsewhere for one test.
class StateHome {
 public:
  explicit StateHome(const std::filesystem::path& home) {
    if (const char* old = std::getenv("XDG_STATE_HOME")) {
      old_ = old;
    }
    ::setenv("XDG_STATE_HOME", home.c_str(), 1);
  }
  ~StateHome() {
    if (old_) {
      ::setenv("XDG_STATE_HOME", old_->c_str(), 1);
    } else {
      ::unsetenv("XDG_STATE_HOME");
    }
  }
  StateHome(const StateHome&) = delete;
  StateHome& operator=(const StateHome&) = delete;

 private:
  std::optional<std::string> old_;
};

std::vector<std::uint8_t> newBytes() {
  return test::pattern(380, 9);
}

TEST(SaveFile, KeepsTheReplacedFileInTheStateFolderAndSaysNothingMore) {
  test::TempFolder folder;
  const StateHome home(folder / "state");
  const std::filesystem::path target = folder / "DIRUVAVER.bin";
  test::writeBytes(target, test::pattern(380));
  test::MessageSinkModel messages;

  const SaveOutcome outcome = saveFile(target, messages, newBytes);
  EXPECT_TRUE(outcome.saved);
  EXPECT_TRUE(messages.shown.empty());
  ASSERT_TRUE(outcome.keptCopy);
  EXPECT_EQ(outcome.keptCopy->parent_path(), folder / "state" / "kestro-config" / "replaced");
  EXPECT_EQ(test::readBytes(*outcome.keptCopy), test::pattern(380));
  EXPECT_EQ(test::readBytes(target), newBytes());

  // A new file replaces nothing.
  const SaveOutcome fresh = saveFile(folder / "new.bin", messages, newBytes);
  EXPECT_TRUE(fresh.saved);
  EXPECT_FALSE(fresh.keptCopy);
}

TEST(SaveFile, ACopyThatCannotBeKeptIsSaidAndTheSaveStillWorks) {
  test::TempFolder folder;
  test::writeBytes(folder / "state", {1});  // a file where the folder would go
  const StateHome home(folder / "state");
  const std::filesystem::path target = folder / "DIRUVAVER.bin";
  test::writeBytes(target, test::pattern(380));
  test::MessageSinkModel messages;

  const SaveOutcome outcome = saveFile(target, messages, newBytes);
  EXPECT_TRUE(outcome.saved);
  EXPECT_FALSE(outcome.keptCopy);
  EXPECT_EQ(test::readBytes(target), newBytes());
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_TRUE(messages.shown[0].starts_with(
      target.string() + " was saved, but the file it replaced could not be kept first: "))
      << messages.shown[0];
}

}  // namespace
}  // namespace kestro
