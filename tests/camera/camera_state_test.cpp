#include "camera/camera_state.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <system_error>

#include "support/command_models.h"
#include "support/temp_folder.h"

namespace kestro {
namespace {

namespace fs = std::filesystem;

// The settings file on a card is the regular file of that name in any case, never a link or a
// folder, so that nothing on the card leads the dialogs elsewhere.
TEST(SettingsFileIn, IsTheRegularFileOfThatNameInAnyCase) {
  const test::TempFolder folder;
  const struct {
    const char* name;
    void (*make)(const fs::path& card);
    std::optional<const char*> found;
  } cases[] = {
      {"the exact name", [](const fs::path& c) { test::writeBytes(c / "DIRUVAVER.bin", {1}); },
       "DIRUVAVER.bin"},
      {"as FAT keeps it", [](const fs::path& c) { test::writeBytes(c / "DIRUVAVER.BIN", {1}); },
       "DIRUVAVER.BIN"},
      {"a link to a file",
       [](const fs::path& c) {
         test::writeBytes(c / "elsewhere.bin", {1});
         // Where the system makes no links (Windows without the right), there is only the
         // other file, and nothing is found either.
         std::error_code ignored;
         fs::create_symlink(c / "elsewhere.bin", c / "DIRUVAVER.bin", ignored);
       },
       std::nullopt},
      {"a folder", [](const fs::path& c) { fs::create_directory(c / "diruvaver.bin"); },
       std::nullopt},
      {"another name", [](const fs::path& c) { test::writeBytes(c / "DIRUVAVER.bi", {1}); },
       std::nullopt},
  };
  int index = 0;
  for (const auto& c : cases) {
    const fs::path card = folder / std::to_string(index++);
    fs::create_directory(card);
    c.make(card);
    const std::optional<fs::path> found = settingsFileIn(card);
    EXPECT_EQ(found, c.found ? std::optional<fs::path>(card / *c.found) : std::nullopt) << c.name;
  }
  EXPECT_EQ(settingsFileIn(folder / "missing"), std::nullopt);
}

TEST(LookAtCamera, FindsTheCardsOfThePresentCameraOnly) {
  const test::TempFolder folder;
  const fs::path card = folder / "card";
  fs::create_directory(card);
  test::writeBytes(card / "DIRUVAVER.bin", {1});
  test::DeviceEnumerationModel devices;
  test::CardLocatorModel cards;
  const std::string camera = R"(USB\VID_0603&PID_8611\1-1)";
  cards.folders[camera] = {folder / "empty", card};

  devices.instanceIds = {R"(USB\VID_0603&PID_8612\1-1)"};
  EXPECT_EQ(lookAtCamera(devices, cards).cards, std::vector<CameraCard>{});

  devices.instanceIds = {camera};
  const CameraState state = lookAtCamera(devices, cards);
  EXPECT_TRUE(state.present());
  EXPECT_EQ(state.cards, (std::vector<CameraCard>{{folder / "empty", std::nullopt},
                                                  {card, card / "DIRUVAVER.bin"}}));
  EXPECT_EQ(preferredCard(state.cards), &state.cards[1]);
}

}  // namespace
}  // namespace kestro
