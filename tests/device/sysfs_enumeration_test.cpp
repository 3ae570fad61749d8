#include "device/sysfs_enumeration.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "device/camera_detection.h"
#include "support/temp_folder.h"

namespace kestro {
namespace {

namespace fs = std::filesystem;

using InstanceIds = std::vector<std::optional<std::string>>;

void writeText(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// A fake sysfs in a fresh temporary folder, shaped like the real one.
class SysfsTree : public ::testing::Test {
 protected:
  fs::path devicesDir() const { return folder.path() / "bus" / "usb" / "devices"; }

  void addDevice(const std::string& name, const std::string& vendor, const std::string& product) {
    writeText(devicesDir() / name / "idVendor", vendor);
    writeText(devicesDir() / name / "idProduct", product);
  }

  // The IDs of every listed device, in list order; nullopt when the list cannot be had.
  std::optional<InstanceIds> walk() const {
    SysfsEnumeration enumeration(folder.path());
    const std::unique_ptr<DeviceList> list = enumeration.presentDevices();
    if (!list) {
      return std::nullopt;
    }
    InstanceIds ids;
    while (list->next()) {
      ids.push_back(list->instanceId());
    }
    return ids;
  }

  test::TempFolder folder;
};

TEST_F(SysfsTree, ListsUsbDevicesInNameOrderSkippingInterfacesAndOtherEntries) {
  addDevice("usb1", "1d6b\n", "0002\n");
  addDevice("1-1", "0603\n", "8611\n");
  // Real entries are symlinks into the device tree.
  writeText(folder.path() / "devices" / "pci0" / "2-1.4" / "idVendor", "046d\n");
  writeText(folder.path() / "devices" / "pci0" / "2-1.4" / "idProduct", "c077\n");
  fs::create_directories(devicesDir());
  fs::create_directory_symlink("../../../devices/pci0/2-1.4", devicesDir() / "2-1.4");
  // Named like an interface, so not a device even with the files a device has.
  addDevice("1-1:1.0", "0603\n", "8611\n");
  writeText(devicesDir() / "1-2" / "idVendor", "0603\n");
  fs::create_directories(devicesDir() / "usb2");

  EXPECT_EQ(walk(), (InstanceIds{R"(USB\VID_0603&PID_8611\1-1)", R"(USB\VID_046d&PID_c077\2-1.4)",
                                 R"(USB\VID_1d6b&PID_0002\usb1)"}));
}

TEST_F(SysfsTree, NoUsbBusOrNoUsbDevicesIsAnEmptyList) {
  fs::create_directories(folder.path() / "bus" / "pci");
  EXPECT_EQ(walk(), InstanceIds{});

  fs::create_directories(devicesDir());
  EXPECT_EQ(walk(), InstanceIds{});
}

TEST_F(SysfsTree, UnreadableSysfsIsAListFailure) {
  struct Case {
    const char* name;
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
    const test::TempFolder parent;
    const fs::path root = parent.path() / "sys";
    fs::create_directory(root);
    c.make(root);
    EXPECT_EQ(SysfsEnumeration(root).presentDevices(), nullptr);
  }
}

// Tests run as root, for whom permission bits do not stop a read; these are unreadable for anyone.
TEST_F(SysfsTree, AnIdFileThatCannotBeReadFailsThatDeviceOnly) {
  addDevice("1-1", "0603\n", "8611\n");

  fs::create_directories(devicesDir() / "1-2" / "idVendor");
  writeText(devicesDir() / "1-2" / "idProduct", "8611\n");

  writeText(devicesDir() / "1-3" / "idVendor", "0603\n");
  ASSERT_EQ(::mkfifo((devicesDir() / "1-3" / "idProduct").c_str(), 0600), 0);

  writeText(devicesDir() / "1-4" / "idProduct", "8611\n");
  fs::create_symlink("nowhere", devicesDir() / "1-4" / "idVendor");

  EXPECT_EQ(walk(), (InstanceIds{R"(USB\VID_0603&PID_8611\1-1)", std::nullopt, std::nullopt,
                                 std::nullopt}));
}

TEST_F(SysfsTree, OddIdContentIsReadWithinABound) {
  struct Case {
    std::string content;
    std::string vendorText;
  };
  const Case cases[] = {
      {"", ""},
      {"0603", "0603"},
      {"0603\n\n", "0603\n"},
      {std::string("\x00\xff\n", 3), std::string("\x00\xff", 2)},
      {std::string(1 << 20, '7'), std::string(16, '7')},
  };
  for (const Case& c : cases) {
    addDevice("1-1", c.content, "8611\n");
    EXPECT_EQ(walk(), InstanceIds{R"(USB\VID_)" + c.vendorText + R"(&PID_8611\1-1)"})
        << c.content.size() << " bytes";
  }
}

TEST_F(SysfsTree, DetectionFindsTheCameraOnlyWhenItIsPlugged) {
  struct NoMessages : MessageSink {
    void showMessage(std::string_view text) override { ADD_FAILURE() << text; }
  } messages;
  SysfsEnumeration enumeration(folder.path());

  addDevice("usb1", "1d6b\n", "0002\n");
  EXPECT_FALSE(DetectCamera(enumeration, messages, "8611", "0603"));

  addDevice("3-2", "0603\n", "8611\n");
  EXPECT_TRUE(DetectCamera(enumeration, messages, "8611", "0603"));
}

}  // namespace
}  // namespace kestro
