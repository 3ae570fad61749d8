/*
 * Runs SysfsEnumeration, and the camera search built on it, against a made-up sysfs in a temporary
 * folder. Tests add or damage entries under bus/usb/devices, then list them through walk() or pass
 * the enumeration to detectCamera with a sink that records messages or fails on them. Three
 * results are kept apart throughout: no list at all, a list without devices, and a listed device
 * whose ID cannot be had.
 */
#include "device/sysfs_enumeration.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "device/camera_detection.h"
#include "support/permission_bits.h"
#include "support/temp_folder.h"

namespace kestro {
namespace {

namespace fs = std::filesystem;

using test::PermissionBitsBind;
using InstanceIds = std::vector<std::optional<std::string>>;

void writeText(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  // Opening the stream empties an existing file, so a second call replaces the text. The unnamed
  // stream closes at the end of the statement, so the text is on disk before anything reads it.
  std::ofstream(path, std::ios::binary) << text;
}

// A fake sysfs in a fresh temporary folder, shaped like the real one.
class SysfsTree : public ::testing::Test {
 protected:
  fs::path devicesDir() const { return folder.path() / "bus" / "usb" / "devices"; }

  // The vendor comes before the product here, while detectCamera takes the product first. Calling
  // it again for the same name rewrites both files.
  void addDevice(const std::string& name, const std::string& vendor, const std::string& product) {
    writeText(devicesDir() / name / "idVendor", vendor);
    writeText(devicesDir() / name / "idProduct", product);
  }

  // The IDs of every listed device, in list order; nullopt when the list cannot be had.
  std::optional<InstanceIds> walk() const {
    // A new enumeration is made on each call, so the result reflects the tree as it stands now.
    SysfsEnumeration enumeration(folder.path());
    const std::unique_ptr<DeviceList> list = enumeration.presentDevices();
    if (!list) {
      return std::nullopt;
    }
    InstanceIds ids;
    while (list->next()) {
      // A device without a readable ID stays in the result as nullopt, so tests can tell it from
      // an entry that was skipped.
      ids.push_back(list->instanceId());
    }
    return ids;
  }

  test::TempFolder folder;
};

// Keeps a copy of each message, so a test can require that a search said nothing.
class RecordedMessages : public MessageSink {
 public:
  void showMessage(std::string_view text) override { shown.emplace_back(text); }
  std::vector<std::string> shown;
};

TEST_F(SysfsTree, ListsUsbDevicesInNameOrderSkippingInterfacesAndOtherEntries) {
  addDevice("usb1", "1d6b\n", "0002\n");
  addDevice("1-1", "0603\n", "8611\n");
  // Real entries are symlinks into the device tree.
  writeText(folder.path() / "devices" / "pci0" / "2-1.4" / "idVendor", "046d\n");
  writeText(folder.path() / "devices" / "pci0" / "2-1.4" / "idProduct", "c077\n");
  fs::create_directories(devicesDir());
  // The target is resolved from the folder that holds the link, so three steps up from
  // bus/usb/devices lead to the root of the tree.
  fs::create_directory_symlink("../../../devices/pci0/2-1.4", devicesDir() / "2-1.4");
  // Named like an interface, so not a device even with the files a device has.
  addDevice("1-1:1.0", "0603\n", "8611\n");
  // An entry with only one of the two ID files, or with neither like usb2 below, is left out
  // rather than listed without an ID.
  writeText(devicesDir() / "1-2" / "idVendor", "0603\n");
  fs::create_directories(devicesDir() / "usb2");

  // usb1 was added first but comes last, since the order is that of the names.
  EXPECT_EQ(walk(), (InstanceIds{R"(USB\VID_0603&PID_8611\1-1)", R"(USB\VID_046d&PID_c077\2-1.4)",
                                 R"(USB\VID_1d6b&PID_0002\usb1)"}));
}

TEST_F(SysfsTree, NoUsbBusOrNoUsbDevicesIsAnEmptyList) {
  // A bus folder without usb is a machine without USB, not a failure.
  fs::create_directories(folder.path() / "bus" / "pci");
  EXPECT_EQ(walk(), InstanceIds{});

  fs::create_directories(devicesDir());
  EXPECT_EQ(walk(), InstanceIds{});
}

TEST_F(SysfsTree, UnreadableSysfsIsAListFailure) {
  struct Case {
    const char* name;
    // Each function receives an existing, empty root and damages it in its own way.
    void (*make)(const fs::path& root);
  };
  const Case cases[] = {
      {"root missing", [](const fs::path& root) { fs::remove(root); }},
      {"root is a file",
       [](const fs::path& root) {
         fs::remove(root);
         writeText(root, "");
       }},
      {"devices is a file", [](const fs::path& root) { writeText(root / "bus/usb/devices", ""); }},
      {"bus without devices",
       [](const fs::path& root) { fs::create_directories(root / "bus/usb/drivers"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The root sits inside a folder of its own because some cases remove it or put a file in its
    // place.
    const test::TempFolder parent;
    const fs::path root = parent.path() / "sys";
    fs::create_directory(root);
    c.make(root);
    // A null list is the failure signal. A usb folder without devices counts as one, unlike a
    // missing usb folder.
    EXPECT_EQ(SysfsEnumeration(root).presentDevices(), nullptr);
  }
}

// Tests run as root, for whom permission bits do not stop a read; these are unreadable for anyone.
TEST_F(SysfsTree, AnIdFileThatCannotBeReadFailsThatDeviceOnly) {
  addDevice("1-1", "0603\n", "8611\n");

  // A folder in place of idVendor can be found but not read as a file.
  fs::create_directories(devicesDir() / "1-2" / "idVendor");
  writeText(devicesDir() / "1-2" / "idProduct", "8611\n");

  writeText(devicesDir() / "1-3" / "idVendor", "0603\n");
  // Opening a FIFO for reading normally waits for a writer. None ever comes here, so a reader that
  // simply opened the file would hang the test.
  ASSERT_EQ(::mkfifo((devicesDir() / "1-3" / "idProduct").c_str(), 0600), 0);

  writeText(devicesDir() / "1-4" / "idProduct", "8611\n");
  // The dangling link exists as an entry but cannot be opened, so 1-4 is listed without an ID
  // instead of being skipped like an entry that lacks the file.
  fs::create_symlink("nowhere", devicesDir() / "1-4" / "idVendor");

  EXPECT_EQ(walk(), (InstanceIds{R"(USB\VID_0603&PID_8611\1-1)", std::nullopt, std::nullopt,
                                 std::nullopt}));
}

TEST_F(SysfsTree, AnIdIsExactlyFourHexDigitsAsTheKernelWritesThem) {
  struct Case {
    std::string vendorContent;
    std::optional<std::string> instanceId;  // nullopt: the device cannot be identified
  };
  // One line end may follow the four digits, and their case is kept, as in 1D6b. The row with a
  // zero byte gives its length of 5, since the text would otherwise end after "06".
  const Case cases[] = {
      {"0603\n", R"(USB\VID_0603&PID_8611\1-1)"},
      {"0603", R"(USB\VID_0603&PID_8611\1-1)"},
      {"1D6b\n", R"(USB\VID_1D6b&PID_8611\1-1)"},
      // Text that would otherwise be taken for markers of its own, naming the camera.
      {"0603&PID_8611\n", std::nullopt},
      {"", std::nullopt},
      {"\n", std::nullopt},
      {"060\n", std::nullopt},
      {"06031\n", std::nullopt},
      {"0603\n\n", std::nullopt},
      {" 603\n", std::nullopt},
      {"+603\n", std::nullopt},
      {"0x03\n", std::nullopt},
      {"060g\n", std::nullopt},
      {std::string("06\x00"
                   "3\n",
                   5),
       std::nullopt},
      {std::string(1 << 20, '7'), std::nullopt},
  };
  for (const Case& c : cases) {
    // The product stays valid and the same device is rewritten each round, so the vendor text
    // alone decides the result.
    addDevice("1-1", c.vendorContent, "8611\n");
    EXPECT_EQ(walk(), InstanceIds{c.instanceId}) << testing::PrintToString(c.vendorContent);
  }
  // The same rule holds for the product.
  addDevice("1-1", "0603\n", "0000&VID_0603&PID_8611\n");
  // This expects a list of one device without an ID, not a missing list.
  EXPECT_EQ(walk(), InstanceIds{std::nullopt});
}

TEST_F(SysfsTree, EntriesThatAreNotDevicesDoNotStopTheSearch) {
  fs::create_directories(devicesDir());
  // The link points to itself, so following it can never reach a device.
  fs::create_symlink("1-0", devicesDir() / "1-0");
  addDevice("1-1", "046d\n", "c077\n");
  // Access is taken away only after the files are written, as nothing could be added to the folder
  // afterwards.
  fs::permissions(devicesDir() / "1-1", fs::perms::none);
  addDevice("1-2", "0603\n", "8611\n");
  SysfsEnumeration sysfs(folder.path());
  RecordedMessages messages;
  {
    const PermissionBitsBind bind;
    EXPECT_EQ(walk(), InstanceIds{R"(USB\VID_0603&PID_8611\1-2)"});
    EXPECT_TRUE(detectCamera(sysfs, messages, "8611", "0603"));
  }
  EXPECT_EQ(messages.shown, std::vector<std::string>{});
  // An ordinary user cannot delete the contents of a folder without permissions, so access is
  // given back before the fixture is destroyed.
  fs::permissions(devicesDir() / "1-1", fs::perms::owner_all);
}

// Lists the devices, then unplugs one before anyone reads its IDs.
class UnplugAfterListing : public DeviceEnumeration {
 public:
  UnplugAfterListing(const fs::path& root, fs::path unplugged)
      : sysfs_(root), unplugged_(std::move(unplugged)) {}

  std::unique_ptr<DeviceList> presentDevices() override {
    // The list must be taken before the removal; in the other order the device would simply never
    // be listed.
    std::unique_ptr<DeviceList> list = sysfs_.presentDevices();
    fs::remove_all(unplugged_);
    return list;
  }

 private:
  SysfsEnumeration sysfs_;
  fs::path unplugged_;
};

TEST_F(SysfsTree, ADeviceUnpluggedDuringTheSearchIsSkipped) {
  // The kernel takes a device's attributes away before the device's own entry.
  for (const char* gone : {"1-1", "1-1/idVendor", "1-1/idProduct"}) {
    SCOPED_TRACE(gone);
    // Restores whatever the previous round removed. 1-1 sorts before the camera at 1-2, so the
    // search meets the damaged device first.
    addDevice("1-1", "046d\n", "c077\n");
    addDevice("1-2", "0603\n", "8611\n");
    UnplugAfterListing devices(folder.path(), devicesDir() / gone);
    RecordedMessages messages;

    EXPECT_TRUE(detectCamera(devices, messages, "8611", "0603"));
    EXPECT_EQ(messages.shown, std::vector<std::string>{});
  }
}

TEST_F(SysfsTree, DetectionFindsTheCameraOnlyWhenItIsPlugged) {
  struct NoMessages : MessageSink {
    void showMessage(std::string_view text) override { ADD_FAILURE() << text; }
  } messages;
  // One enumeration serves both searches, so the second succeeds only if presentDevices looks at
  // the tree again.
  SysfsEnumeration enumeration(folder.path());

  addDevice("usb1", "1d6b\n", "0002\n");
  // Finding only other devices is an ordinary answer: it gives false without a message, as the
  // sink fails the test on any text.
  EXPECT_FALSE(detectCamera(enumeration, messages, "8611", "0603"));

  addDevice("3-2", "0603\n", "8611\n");
  EXPECT_TRUE(detectCamera(enumeration, messages, "8611", "0603"));
}

}  // namespace
}  // namespace kestro
