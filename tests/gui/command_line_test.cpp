#include "gui/startup/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kestro::test {
namespace {

std::optional<int> answer(std::vector<std::string> args,
                          std::optional<std::filesystem::path>& startFile) {
  args.insert(args.begin(), "kestro-config");
  std::vector<char*> argv;
  for (std::string& arg : args) {
    argv.push_back(arg.data());
  }
  argv.push_back(nullptr);
  return gui::answerCommandLine(static_cast<int>(args.size()), argv.data(), startFile);
}

// The file to load is the argument's own bytes: a name that is not text in the user's character
// set (a card written by another system) must load as it is, not as a converted look-alike.
TEST(CommandLine, TakesTheFileToLoadAsTheBytesGiven) {
  const struct {
    std::vector<std::string> args;
    std::string file;
  } cases[] = {
      {{"DIRUVAVER.bin"}, "DIRUVAVER.bin"},
      {{"D\xFF.bin"}, "D\xFF.bin"},
      {{"/media/caf\xE9/DIRUVAVER.bin"}, "/media/caf\xE9/DIRUVAVER.bin"},
      {{"R\xC3\xA9glages.bin"}, "R\xC3\xA9glages.bin"},
      {{"--", "-\xFF.bin"}, "-\xFF.bin"},
  };
  for (const auto& c : cases) {
    std::optional<std::filesystem::path> startFile;
    EXPECT_EQ(answer(c.args, startFile), std::nullopt) << c.file;
    EXPECT_EQ(startFile, std::filesystem::path(c.file)) << c.file;
  }
}

TEST(CommandLine, ANameThatIsNotUtf8CountsAsOneArgument) {
  std::optional<std::filesystem::path> startFile;
  EXPECT_EQ(answer({"a.bin", "D\xFF.bin"}, startFile), 2);
  EXPECT_EQ(answer({"D\xFF.bin", "b.bin"}, startFile), 2);
  EXPECT_EQ(startFile, std::nullopt);
}

}  // namespace
}  // namespace kestro::test
