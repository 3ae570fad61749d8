#include "app/main_commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "app/setting_keys.h"
#include "app/start_up.h"
#include "app/transfer_image.h"
#include "files/replaced_copies.h"
#include "support/command_models.h"
#include "support/model_pages.h"
#include "support/temp_folder.h"

namespace kestro {
namespace {

using test::pattern;
using test::readBytes;
using test::writeBytes;
using Bytes = std::vector<std::uint8_t>;

constexpr std::string_view cameraId = R"(USB\VID_0603&PID_8611\5&1A2B3C4D&0&2)";
constexpr std::string_view mouseId = R"(USB\VID_046D&PID_C077\5&2B&0&1)";
constexpr std::string_view plugIn = "Please Plug KESTRO-HD Device!";
constexpr std::string_view openCorrect = "Please open correct USB device!";
constexpr std::string_view opened = "KESTRO-HD Device Openned! PID: 8611,VID: 0603";
constexpr std::string_view noCameraSeen =
    "No USB device with vendor 0603 and product 8611 is connected.";

// The message with which both commands refuse, its second line saying why.
std::string refusal(std::string_view why) {
  return std::string(openCorrect) + "\n" + std::string(why);
}

Bytes toBytes(const SettingsImage& image) {
  const auto bytes = image.fileBytes();
  return {bytes.begin(), bytes.end()};
}

// Everything a user could see on the pages, and what the pages hold, as one comparable list.
std::vector<long long> pageState(const test::ModelPages& m) {
  std::vector<long long> state;
  for (const MemoryRadioButtons* buttons :
       {&m.generalButtons, &m.video1080Buttons, &m.video720Buttons, &m.photoButtons}) {
    const std::vector<int> checked = buttons->checkedIds();
    state.insert(state.end(), checked.begin(), checked.end());
    state.push_back(-1);
  }
  for (const MemoryList* list : {&m.languageBox, &m.video1080TimeLapse, &m.video720TimeLapse}) {
    state.push_back(list->selectedIndex());
  }
  for (const MemorySlider* slider :
       {&m.sharpnessSlider, &m.whiteBalanceSlider, &m.colorOptionSlider, &m.saturationSlider,
        &m.contrastSlider, &m.exposureSlider}) {
    state.push_back(slider->getPos());
  }
  state.push_back(m.datePicker.getTime());
  state.push_back(m.timePicker.getTime());
  const PhotoSettings& p = m.photo;
  const GeneralSettings& g = m.general;
  state.insert(state.end(),
               {p.photoSize, p.photoQuality, p.photoStamp, p.selfTimer, p.continuousShot,
                g.dateFormat, g.lightFrequency, g.tvMode, g.autoPowerOff, g.imageFlip,
                g.powerOnRecording, g.videoType, m.video720.movieQuality, m.video720.frameRate,
                m.video1080.movieQuality, m.video1080.loopRecording});
  return state;
}

class MainCommandsTest : public ::testing::Test {
 protected:
  MainCommandsTest() {
    // As the main dialog starts: the Advanced page sets its sliders as its window is created.
    image.reset();
    model.advanced.setUpSliders();
    applyStartUpDefaults(model.pages);
    status.text = plugIn;
    devices.instanceIds = {std::string(mouseId), std::string(cameraId)};
  }

  // A 380-byte file the pages can show faithfully: every field a code some control shows,
  // odd bytes in every stretch the tool does not interpret, and a firmware text.
  static Bytes validFile() {
    SettingsImage file;
    file.reset();
    SettingsBody& body = file.body();
    for (const ByteRange range : carriedRanges) {
      for (std::size_t i = 0; i < range.size; ++i) {
        body.bytes[range.offset + i] = static_cast<std::uint8_t>(0xA5 ^ (range.offset + i));
      }
    }
    const std::string_view firmware = "KS-HD V1.46 2015";
    std::copy(firmware.begin(), firmware.end(), body.bytes.begin() + firmwareVersionOffset);
    body.bytes[firmwareVersionOffset + firmware.size()] = 0;
    const struct {
      Field field;
      std::int32_t code;
    } fields[] = {
        {Field::photoSize, 7},
        {Field::photoQuality, 2},
        {Field::photoStamp, 1},
        {Field::continuousShot, 2},
        {Field::selfTimer, 3},
        {Field::video720Quality, 1},
        {Field::video720Cycle, 4},
        {Field::video720LoopRecording, 1},
        {Field::video720Wdr, 1},
        {Field::video720Audio, 0},
        {Field::video720DateStamp, 1},
        {Field::video720FrameRate, 0},
        {Field::video720TimeLapse, 5},
        {Field::videoType, 1},
        {Field::video1080Quality, 2},
        {Field::video1080Cycle, 5},
        {Field::video1080Wdr, 1},
        {Field::video1080Audio, 0},
        {Field::video1080DateStamp, 1},
        {Field::video1080TimeLapse, 7},
        {Field::video1080LoopRecording, 1},
        {Field::videoTypeCopy, 77},
        {Field::dateFormat, 1},
        {Field::language, 3},
        {Field::lightFrequency, 1},
        {Field::tvMode, 1},
        {Field::imageFlip, 1},
        {Field::clockYear, 2020},
        {Field::clockMonth, 6},
        {Field::clockDay, 15},
        {Field::clockHour, 10},
        {Field::clockMinute, 20},
        {Field::clockSecond, 30},
        {Field::autoPowerOff, 2},
        {Field::powerOnRecording, 1},
        {Field::sharpness, 1},
        {Field::exposure, 9},
        {Field::contrast, 3},
        {Field::saturation, 0},
        {Field::colorOption, 5},
        {Field::whiteBalance, 3},
    };
    for (const auto& f : fields) {
      body.set(f.field, f.code);
    }
    return toBytes(file);
  }

  // Loads `bytes` through the open dialog, as a user would.
  void load(const Bytes& bytes, const std::string& name = "settings.bin") {
    writeBytes(folder / name, bytes);
    dialogs.openAnswers.push_back(folder / name);
    commands.onLoad();
  }

  void generate(const std::filesystem::path& target) {
    dialogs.saveAnswers.push_back(target);
    commands.onGenerate();
  }

  void expectNothingChangedSince(const Bytes& imageBefore, const std::vector<long long>& pages) {
    EXPECT_EQ(toBytes(image), imageBefore);
    EXPECT_EQ(pageState(model), pages);
  }

  test::TempFolder folder;
  SettingsImage image;
  test::ModelPages model;
  MemoryStatusLine status;
  test::MessageSinkModel messages;
  test::FileDialogsModel dialogs;
  test::DeviceEnumerationModel devices;
  test::CardLocatorModel cards;
  MainCommands commands{image, model.pages, status, messages, dialogs, devices, cards};
};

TEST_F(MainCommandsTest, WithoutTheCameraBothCommandsRefuseAndChangeNothing) {
  load(validFile());
  ASSERT_TRUE(messages.shown.empty());
  const Bytes imageBefore = toBytes(image);
  const auto pagesBefore = pageState(model);
  const auto filesBefore = folder.names();

  devices.instanceIds = {std::string(mouseId)};
  commands.onLoad();
  EXPECT_EQ(status.text, plugIn);
  status.text.clear();
  commands.onGenerate();
  EXPECT_EQ(status.text, plugIn);

  EXPECT_EQ(messages.shown,
            (std::vector<std::string>{refusal(noCameraSeen), refusal(noCameraSeen)}));
  EXPECT_EQ(dialogs.openShown, 1);
  EXPECT_TRUE(dialogs.saveDefaultNames.empty());
  expectNothingChangedSince(imageBefore, pagesBefore);
  EXPECT_EQ(folder.names(), filesBefore);
}

TEST_F(MainCommandsTest, AnUnlistableSystemIsReportedBeforeTheCameraMessage) {
  devices.listable = false;
  commands.onGenerate();
  EXPECT_EQ(status.text, plugIn);
  EXPECT_EQ(messages.shown,
            (std::vector<std::string>{"Fail to Get Device List",
                                      refusal("The USB device list could not be read.")}));
  EXPECT_TRUE(dialogs.saveDefaultNames.empty());
}

// The second line of the refusal says what was seen, whatever the device tree held.
TEST_F(MainCommandsTest, ARefusalSaysWhyNoCameraWasFound) {
  const std::string other = R"(USB\VID_0603&PID_8612\1-2)";
  const struct {
    const char* tree;
    std::vector<std::string> ids;
    bool listable;
    std::vector<std::string> messages;
  } cases[] = {
      {"nothing", {}, true, {refusal(noCameraSeen)}},
      {"a mouse", {std::string(mouseId)}, true, {refusal(noCameraSeen)}},
      {"another product of the vendor",
       {std::string(mouseId), other, other},
       true,
       {refusal(std::string(noCameraSeen) +
                " A device of vendor 0603 with product 8612 is connected: it is not this camera "
                "model.")}},
      {"many products of the vendor",
       {R"(USB\VID_0603&PID_0001\1)", R"(usb\vid_0603&pid_0002\2)", R"(USB\VID_0603&PID_0003\3)",
        R"(USB\VID_0603&PID_0004\4)"},
       true,
       {refusal(std::string(noCameraSeen) +
                " Devices of vendor 0603 with products 0001, 0002, 0003, ... are "
                "connected: they are not this camera model.")}},
      {"an unreadable list",
       {},
       false,
       {"Fail to Get Device List",
        refusal("The USB device list could not be read: Permission denied.")}},
  };
  for (const auto& c : cases) {
    messages.shown.clear();
    devices.instanceIds = c.ids;
    devices.listable = c.listable;
    devices.failure = "Permission denied";
    commands.onLoad();
    EXPECT_EQ(messages.shown, c.messages) << c.tree;
    EXPECT_EQ(status.text, plugIn) << c.tree;
  }
  EXPECT_EQ(dialogs.openShown, 0);
}

// Load starts on the card with its settings file selected, or in the card's folder without one;
// Generate in the folder of the file loaded last, else on the card; with no card, where the
// toolkit chooses.
TEST_F(MainCommandsTest, TheDialogsStartWhereTheSettingsFileIs) {
  const std::filesystem::path card = folder / "card";
  const std::filesystem::path empty = folder / "empty";
  std::filesystem::create_directories(card);
  std::filesystem::create_directories(empty);
  const Bytes file = validFile();
  writeBytes(card / "DIRUVAVER.BIN", file);

  dialogs.openAnswers.push_back(std::nullopt);
  dialogs.saveAnswers.push_back(std::nullopt);
  commands.onLoad();
  commands.onGenerate();

  cards.folders[std::string(cameraId)] = {empty, card};
  dialogs.saveAnswers.push_back(std::nullopt);
  commands.onGenerate();
  dialogs.openAnswers.push_back(card / "DIRUVAVER.BIN");
  commands.onLoad();
  // A file loaded from elsewhere is offered back where it came from.
  load(file, "elsewhere.bin");
  dialogs.saveAnswers.push_back(std::nullopt);
  commands.onGenerate();

  std::filesystem::remove(card / "DIRUVAVER.BIN");
  dialogs.openAnswers.push_back(std::nullopt);
  commands.onLoad();

  EXPECT_EQ(dialogs.openStarts, (std::vector<std::filesystem::path>{
                                    "", card / "DIRUVAVER.BIN", card / "DIRUVAVER.BIN", empty}));
  EXPECT_EQ(dialogs.saveStarts, (std::vector<std::filesystem::path>{"", card, folder.path()}));
  EXPECT_EQ(dialogs.saveDefaultNames,
            (std::vector<std::string>{"DIRUVAVER.bin", "DIRUVAVER.bin", "DIRUVAVER.bin"}));
  EXPECT_EQ(toBytes(image), file);
}

TEST_F(MainCommandsTest, CancelledDialogsEndSilentlyWithTheCameraStatus) {
  const Bytes imageBefore = toBytes(image);
  const auto pagesBefore = pageState(model);
  dialogs.openAnswers.push_back(std::nullopt);
  dialogs.saveAnswers.push_back(std::nullopt);

  commands.onLoad();
  EXPECT_EQ(status.text, opened);
  status.text.clear();
  commands.onGenerate();
  EXPECT_EQ(status.text, opened);

  EXPECT_TRUE(messages.shown.empty());
  EXPECT_TRUE(commands.loadPath().empty());
  expectNothingChangedSince(imageBefore, pagesBefore);
  EXPECT_TRUE(folder.names().empty());
}

TEST_F(MainCommandsTest, FilesOfAnyOtherLengthAreRefusedAndChangeNothing) {
  load(validFile());
  const Bytes imageBefore = toBytes(image);
  const auto pagesBefore = pageState(model);
  for (const std::size_t size : {0u, 8u, 363u, 365u, 372u, 379u, 381u}) {
    messages.shown.clear();
    load(pattern(size), "wrong.bin");
    EXPECT_EQ(messages.shown, std::vector<std::string>{"Size is Incorrect!"}) << size;
    EXPECT_EQ(status.text, opened) << size;
    EXPECT_EQ(commands.loadPath(), folder / "wrong.bin");
  }
  expectNothingChangedSince(imageBefore, pagesBefore);
}

TEST_F(MainCommandsTest, LoadsAWholeFileOrABodyWithoutCheckingTheContent) {
  // Signatures that are not ours are accepted and kept.
  Bytes whole = validFile();
  std::fill_n(whole.begin(), 8, 'X');
  std::fill_n(whole.end() - 8, 8, 'Y');
  load(whole);
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(toBytes(image), whole);
  EXPECT_EQ(commands.loadPath(), folder / "settings.bin");
  EXPECT_EQ(model.photo.photoSize, 7);
  EXPECT_EQ(model.languageBox.selectedIndex(), 3);
  EXPECT_EQ(model.exposureSlider.getPos(), 9);
  // The status line now holds what the transfer makes of the firmware field.
  test::ModelPages other;
  MemoryStatusLine expected;
  showImage(image, other.pages, expected);
  EXPECT_EQ(status.text, expected.text);
  EXPECT_NE(status.text, opened);

  // A body alone keeps the signatures already in the image.
  const Bytes body(whole.begin() + 8, whole.end() - 8);
  Bytes otherBody = body;
  otherBody[fieldOffset(Field::sharpness)] = 3;
  load(otherBody);
  EXPECT_TRUE(messages.shown.empty());
  Bytes expectedImage = whole;
  expectedImage[8 + fieldOffset(Field::sharpness)] = 3;
  EXPECT_EQ(toBytes(image), expectedImage);
  EXPECT_EQ(model.sharpnessSlider.getPos(), 3);
}

TEST_F(MainCommandsTest, GenerateAfterStartUpWritesTheResetImageWithThePageDefaults) {
  generate(folder / "DIRUVAVER.bin");
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(status.text, opened);
  EXPECT_EQ(dialogs.saveDefaultNames, std::vector<std::string>{"DIRUVAVER.bin"});

  const Bytes written = readBytes(folder / "DIRUVAVER.bin");
  ASSERT_EQ(written.size(), imageSize);
  SettingsImage expected;
  expected.reset();
  const struct {
    Field field;
    std::int32_t code;
  } defaults[] = {
      {Field::photoSize, 3},     {Field::photoStamp, 1},     {Field::video720Cycle, 2},
      {Field::video720Audio, 1}, {Field::video1080Cycle, 2}, {Field::video1080Audio, 1},
      {Field::autoPowerOff, 1},  {Field::sharpness, 2},      {Field::exposure, 6},
      {Field::contrast, 2},      {Field::saturation, 2},     {Field::colorOption, 4},
  };
  for (const auto& d : defaults) {
    expected.body().set(d.field, d.code);
  }
  // The clock is whatever the pickers hold; the rest must be exactly the example.
  SettingsImage actual;
  actual.load(written);
  for (const Field clock : {Field::clockYear, Field::clockMonth, Field::clockDay, Field::clockHour,
                            Field::clockMinute, Field::clockSecond}) {
    expected.body().set(clock, actual.body().get(clock));
  }
  EXPECT_EQ(written, toBytes(expected));
}

TEST_F(MainCommandsTest, ABodyLoadedAloneIsWrittenWholeWithSignatures) {
  const Bytes file = validFile();
  load(Bytes(file.begin() + 8, file.end() - 8));
  generate(folder / "out.bin");
  const Bytes written = readBytes(folder / "out.bin");
  ASSERT_EQ(written.size(), imageSize);
  EXPECT_EQ(std::string(written.begin(), written.begin() + 8), "Daraz008");
  EXPECT_EQ(std::string(written.end() - 8, written.end()), "Daraz008");
}

TEST_F(MainCommandsTest, LoadThenGenerateGivesTheFileBackSaveTheVideoTypeCopy) {
  const Bytes file = validFile();
  load(file);
  // Over an existing file, which the save dialog has confirmed.
  writeBytes(folder / "DIRUVAVER.bin", pattern(1000));
  generate(folder / "DIRUVAVER.bin");
  EXPECT_TRUE(messages.shown.empty());

  SettingsImage expected;
  expected.load(file);
  expected.body().set(Field::videoTypeCopy, expected.body().get(Field::videoType));
  EXPECT_EQ(readBytes(folder / "DIRUVAVER.bin"), toBytes(expected));
  EXPECT_EQ(folder.names(), (std::vector<std::string>{"DIRUVAVER.bin", "settings.bin"}));
}

TEST_F(MainCommandsTest, AnUnreadableFileIsReportedAndChangesNothing) {
  load(validFile());
  const Bytes imageBefore = toBytes(image);
  const auto pagesBefore = pageState(model);
  std::filesystem::create_directory(folder / "folder.bin");
  const std::string dir = (folder / "folder.bin").string();
  const std::string missing = (folder / "missing.bin").string();
  const struct {
    std::string path;
    std::string message;
  } cases[] = {
      {dir, dir + " is not a regular file."},
      {missing, "Cannot open " + missing + ": No such file or directory"},
  };
  for (const auto& c : cases) {
    messages.shown.clear();
    dialogs.openAnswers.push_back(c.path);
    commands.onLoad();
    EXPECT_EQ(messages.shown, std::vector<std::string>{c.message});
    EXPECT_EQ(status.text, opened);
    EXPECT_EQ(commands.loadPath(), c.path);
  }
  expectNothingChangedSince(imageBefore, pagesBefore);
}

TEST_F(MainCommandsTest, AnUnwritableTargetIsReportedBeforeThePagesAreCollected) {
  std::filesystem::create_directory(folder / "folder.bin");
  const std::string dir = (folder / "folder.bin").string();
  const std::string nowhere = (folder / "missing" / "DIRUVAVER.bin").string();
  const struct {
    std::string path;
    std::string message;
  } cases[] = {
      {dir, dir + " is not a regular file."},
      {nowhere, "Cannot write " + nowhere + ": No such file or directory."},
  };
  // Collecting the start-up pages would change the reset image, so an unchanged image shows
  // that collect did not run.
  const Bytes imageBefore = toBytes(image);
  for (const auto& c : cases) {
    messages.shown.clear();
    generate(c.path);
    EXPECT_EQ(messages.shown, std::vector<std::string>{c.message});
    EXPECT_EQ(status.text, opened);
  }
  EXPECT_EQ(toBytes(image), imageBefore);
  EXPECT_EQ(folder.names(), std::vector<std::string>{"folder.bin"});
}

TEST_F(MainCommandsTest, TheCardsSettingsFileIsNotWrittenThroughALink) {
  // The card's DIRUVAVER.bin leads to a file elsewhere: Generate must not rewrite that file.
  writeBytes(folder / "elsewhere.bin", pattern(380, 4));
  std::filesystem::create_directory(folder / "card");
  const auto link = folder / "card" / "DIRUVAVER.bin";
  std::error_code unsupported;
  std::filesystem::create_symlink(folder / "elsewhere.bin", link, unsupported);
  if (unsupported) {
    // Windows makes links only for administrators and developers; wine not at all.
    GTEST_SKIP() << "no symbolic link can be made here: " << unsupported.message();
  }
  const Bytes imageBefore = toBytes(image);
  generate(link);
  EXPECT_EQ(messages.shown,
            std::vector<std::string>{"Cannot write " + link.string() +
                                     ": it is a link, and the camera's settings file is not "
                                     "written through a link."});
  EXPECT_EQ(readBytes(folder / "elsewhere.bin"), pattern(380, 4));
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(toBytes(image), imageBefore);
}

TEST_F(MainCommandsTest, ASaveThatWorkedButSplitAHardLinkSaysSo) {
  const auto target = folder / "DIRUVAVER.bin";
  writeBytes(target, pattern(380, 4));
  std::filesystem::create_hard_link(target, folder / "backup.bin");
  generate(target);
  EXPECT_EQ(messages.shown,
            std::vector<std::string>{target.string() +
                                     " was saved, but its other name (a hard link) still holds "
                                     "the old content."});
  EXPECT_EQ(readBytes(target), toBytes(image));
  EXPECT_EQ(readBytes(folder / "backup.bin"), pattern(380, 4));
}

TEST_F(MainCommandsTest, GenerateTellsWhereTheFileItReplacedIsKept) {
  const auto target = folder / "DIRUVAVER.bin";
  dialogs.saveAnswers.push_back(target);
  const SaveOutcome fresh = commands.onGenerate();
  EXPECT_TRUE(fresh.saved);
  EXPECT_FALSE(fresh.keptCopy);

  const Bytes first = readBytes(target);
  load(validFile());
  dialogs.saveAnswers.push_back(target);
  const SaveOutcome over = commands.onGenerate();
  EXPECT_TRUE(over.saved);
  ASSERT_TRUE(over.keptCopy);
  EXPECT_EQ(over.keptCopy->parent_path(), replacedCopiesFolder());
  EXPECT_EQ(readBytes(*over.keptCopy), first);
  EXPECT_EQ(readBytes(target), toBytes(image));
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(MainCommandsTest, SetTheClockWhenWritingWritesTheMomentOfWriting) {
  load(validFile());  // its clock: 2020-06-15 10:20:30
  commands.setClockWhenWriting(true);
  const std::time_t before = std::time(nullptr);
  generate(folder / "out.bin");
  SettingsImage written;
  written.load(readBytes(folder / "out.bin"));
  const std::optional<std::time_t> clock = shownInstant(storedClock(written.body()));
  ASSERT_TRUE(clock);
  EXPECT_LE(std::abs(*clock - before), 5);

  commands.setClockWhenWriting(false);
  model.datePicker.setTime(*clock - 86400 * 30);
  model.timePicker.setTime(*clock - 86400 * 30);
  generate(folder / "out.bin");
  written.load(readBytes(folder / "out.bin"));
  EXPECT_EQ(shownInstant(storedClock(written.body())), *clock - 86400 * 30);
}

}  // namespace
}  // namespace kestro
