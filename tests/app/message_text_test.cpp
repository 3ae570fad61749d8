#include "app/message_text.h"

#include <gtest/gtest.h>

#include <string>

#include "files/escaped_text.h"
#include "support/utf8_check.h"

namespace kestro {
namespace {

TEST(QuotedForMessage, EscapesAndCutsWithoutBreakingACharacter) {
  const std::string fortyAs(40, 'a');
  const struct {
    std::string text;
    std::string quoted;
  } cases[] = {
      {"video1080.audio", "\"video1080.audio\""},
      {"say \"hi\" \\ now", "\"say \\x22hi\\x22 \\x5C now\""},
      // A C1 control (CSI) and a bidirectional override, as file names show them.
      {"a\xC2\x9B"
       "2Jb",
       "\"a\\xC2\\x9B"
       "2Jb\""},
      {"\xE2\x80\xAEgpj", "\"\\xE2\\x80\\xAEgpj\""},
      {"bad \xFF byte", "\"bad \\xFF byte\""},
      {fortyAs, "\"" + fortyAs + "\""},
      {fortyAs + "b", "\"" + fortyAs + "...\""},
      // The cut would fall inside the two bytes of the last character: it goes before it.
      {std::string(39, 'a') + "\xC3\xA9", "\"" + std::string(39, 'a') + "...\""},
      {std::string(38, 'a') + "\xC3\xA9"
                              "z",
       "\"" + std::string(38, 'a') + "\xC3\xA9...\""},
  };
  for (const auto& c : cases) {
    const std::string quoted = quotedForMessage(c.text);
    EXPECT_EQ(quoted, c.quoted);
    EXPECT_TRUE(test::isValidUtf8(quoted)) << quoted;
  }
}

// A Windows path's backslashes separate its names, which cannot hold one: they stay, while what
// would reorder or drive the text is escaped as anywhere else.
TEST(EscapedWindowsPath, KeepsSeparatorsAndEscapesControls) {
  EXPECT_EQ(escapedWindowsPath("C:\\Users\\R\xC3\xA9mi\\DIRUVAVER.bin"),
            "C:\\Users\\R\xC3\xA9mi\\DIRUVAVER.bin");
  EXPECT_EQ(escapedWindowsPath("D:\\gpj.\xE2\x80\xAE"
                               "bin\\a\xC2\x9B"),
            "D:\\gpj.\\xE2\\x80\\xAEbin\\a\\xC2\\x9B");
  EXPECT_EQ(escapedWindowsPath("\\\\server\\share\\"), "\\\\server\\share\\");
}

}  // namespace
}  // namespace kestro
