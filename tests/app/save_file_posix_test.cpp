/*
 * Checks what saveFile does with the file it replaces and how it reports trouble. Each test points
 * XDG_STATE_HOME into a temporary folder, writes an old target, saves new bytes over it, and then
 * compares the target, the kept copy and the messages. Failures of the disk are played by passing
 * another read-back function to saveFile. The environment variable belongs to the whole process,
 * so StateHome puts it back when the test ends.
 */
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
      // Copied, since the text getenv points to may not survive the setenv below.
      old_ = old;
    }
    ::setenv("XDG_STATE_HOME", home.c_str(), 1);
  }
  // A variable that was not set before is removed again, because set to an empty text is not the
  // same as unset.
  ~StateHome() {
    if (old_) {
      ::setenv("XDG_STATE_HOME", old_->c_str(), 1);
    } else {
      ::unsetenv("XDG_STATE_HOME");
    }
  }
  // A copy would restore the variable a second time, at the end of its own life.
  StateHome(const StateHome&) = delete;
  StateHome& operator=(const StateHome&) = delete;

 private:
  std::optional<std::string> old_;
};

// As long as the old file, pattern(380), so the two differ in content and not in size. saveFile
// takes this function itself and gets the bytes by calling it.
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

// The disk hands back other bytes, or none: the save failed, and the message names the kept
// copy of the file it replaced, which still holds the old bytes.
TEST(SaveFile, AFileThatDoesNotReadBackAsWrittenIsAFailedSaveNamingTheKeptCopy) {
  // Reads the real file, then flips one bit of byte 17: the size is still right, so only a
  // comparison of the contents can notice.
  const auto flipped = [](const std::filesystem::path& path, std::uintmax_t largest) {
    ReadResult back = readBackFromDevice(path, largest);
    back.bytes[17] ^= 0x20;
    return back;
  };
  const auto failing = [](const std::filesystem::path& path, std::uintmax_t) {
    return ReadResult{ReadStatus::failed, {}, "Cannot read " + path.string() + ": I/O error"};
  };
  // A status without bytes or text of its own; saveFile has to report it in the same words as a
  // changed byte.
  const auto longer = [](const std::filesystem::path&, std::uintmax_t) {
    return ReadResult{ReadStatus::sizeRefused, {}, {}};
  };
  const std::string differs = ": the file read back from the disk does not hold what was written.";
  const struct {
    const char* label;
    ReadBack readBack;
    std::string said;  // after "Saving TARGET failed"
  } cases[] = {
      {"a byte changed", flipped, differs},
      {"a longer file", longer, differs},
      {"read-back failed", failing,
       ": it was written, but could not be read back to verify it. Cannot read {}: I/O error"},
  };
  // A new folder and state home for each case, so a copy kept by an earlier one cannot be mistaken
  // for this one's.
  for (const auto& c : cases) {
    test::TempFolder folder;
    const StateHome home(folder / "state");
    const std::filesystem::path target = folder / "DIRUVAVER.bin";
    test::writeBytes(target, test::pattern(380));
    test::MessageSinkModel messages;

    const SaveOutcome outcome = saveFile(target, messages, newBytes, c.readBack);
    EXPECT_FALSE(outcome.saved) << c.label;
    // The copy is returned although saved is false, as the target may no longer hold the old
    // bytes.
    ASSERT_TRUE(outcome.keptCopy) << c.label;
    EXPECT_EQ(test::readBytes(*outcome.keptCopy), test::pattern(380)) << c.label;
    std::string said = c.said;
    // Only the read-back failure has a {}, filled in here because the target's path changes with
    // the folder.
    if (const auto at = said.find("{}"); at != std::string::npos) {
      said.replace(at, 2, target.string());
    }
    ASSERT_EQ(messages.shown.size(), 1u) << c.label;
    EXPECT_EQ(messages.shown[0], "Saving " + target.string() + " failed" + said +
                                     " The file it replaced is kept as " +
                                     outcome.keptCopy->string() + ".")
        << c.label;

    // A new file replaced nothing, and its message names no copy.
    test::MessageSinkModel fresh;
    EXPECT_FALSE(saveFile(folder / "new.bin", fresh, newBytes, c.readBack).saved) << c.label;
    ASSERT_EQ(fresh.shown.size(), 1u) << c.label;
    EXPECT_EQ(fresh.shown[0].find("kept"), std::string::npos) << fresh.shown[0];
  }
}

}  // namespace
}  // namespace kestro
