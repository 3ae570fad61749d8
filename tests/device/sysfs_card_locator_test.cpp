#include "device/sysfs_card_locator.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace kestro {
namespace {

namespace fs = std::filesystem;

using Folders = std::vector<fs::path>;

void writeText(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// A sysfs shaped like the real one: the bus lists each device as a link into the device tree, a
// device's folder holds links back up to its bus, driver and parent, and its card reader's disk
// hangs a few levels below it.
class SysfsCards : public ::testing::Test {
 protected:
  SysfsCards() {
    const fs::path tree = sys() / "devices" / "pci0000:00" / "usb1";
    addDevice(tree / "1-1", "1-1", {"8:16", "8:17", "8:18"});
    addDevice(tree / "1-2", "1-2", {"8:32"});
    addDevice(tree / "1-3", "1-3", {});
    // Links that lead out of the camera's folder, to its parent and to another device's disk.
    fs::create_directory_symlink(tree, tree / "1-1" / "port");
    fs::create_directory_symlink(tree / "1-2", tree / "1-1" / "peer");
    writeText(mountInfo(),
              "22 1 259:2 / / rw - ext4 /dev/nvme0n1p2 rw\n"
              "40 22 8:17 / /media/ann/CAM rw - vfat /dev/sdb1 rw\n"
              "41 22 8:32 / /media/ann/STICK rw - vfat /dev/sdc rw\n");
  }

  fs::path sys() const { return folder.path() / "sys"; }
  fs::path mountInfo() const { return folder.path() / "mountinfo"; }

  // A USB device with a disk whose first number is the disk's and the rest its partitions'.
  void addDevice(const fs::path& device, const std::string& name,
                 const std::vector<std::string>& numbers) {
    writeText(device / "idVendor", "0603\n");
    writeText(device / "idProduct", "8611\n");
    fs::create_directories(sys() / "bus" / "usb" / "devices");
    fs::create_directory_symlink(device, sys() / "bus" / "usb" / "devices" / name);
    const fs::path scsi = device / (name + ":1.0") / "host6" / "target6:0:0" / "6:0:0:0";
    writeText(scsi / "power" / "control", "auto\n");
    if (numbers.empty()) {
      return;
    }
    const fs::path disk = scsi / "block" / "sdb";
    writeText(disk / "dev", numbers[0] + "\n");
    writeText(disk / "queue" / "dev", "0:0\n");
    for (std::size_t i = 1; i < numbers.size(); ++i) {
      const fs::path partition = disk / ("sdb" + std::to_string(i));
      writeText(partition / "dev", numbers[i] + "\n");
      writeText(partition / "partition", std::to_string(i) + "\n");
    }
  }

  test::TempFolder folder;
};

TEST_F(SysfsCards, BlockDevicesAreTheDiskThenItsPartitions) {
  const fs::path camera = sys() / "devices" / "pci0000:00" / "usb1" / "1-1";
  EXPECT_EQ(blockDevicesBelow(camera), (std::vector<DeviceNumber>{{8, 16}, {8, 17}, {8, 18}}));
  EXPECT_TRUE(blockDevicesBelow(sys() / "devices" / "pci0000:00" / "usb1" / "1-3").empty());
  EXPECT_TRUE(blockDevicesBelow(folder.path() / "missing").empty());
}

TEST_F(SysfsCards, AreFoundFromTheInstanceIdThroughTheMountTable) {
  SysfsCardLocator locator(sys(), mountInfo());
  const struct {
    const char* id;
    Folders folders;
  } cases[] = {
      {R"(USB\VID_0603&PID_8611\1-1)", {"/media/ann/CAM"}},
      {R"(USB\VID_0603&PID_8611\1-2)", {"/media/ann/STICK"}},
      {R"(USB\VID_0603&PID_8611\1-3)", {}},
      {R"(USB\VID_0603&PID_8611\1-9)", {}},
      // Whatever the name holds, it names an entry of the bus and nothing else.
      {R"(USB\VID_0603&PID_8611\..)", {}},
      {R"(USB\VID_0603&PID_8611\.)", {}},
      {R"(USB\VID_0603&PID_8611\)", {}},
      {R"(USB\VID_0603&PID_8611\1-1/../1-2)", {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(locator.cardFolders(c.id), c.folders) << c.id;
  }
}

TEST_F(SysfsCards, AnUnreadableMountTableFindsNothing) {
  SysfsCardLocator locator(sys(), folder.path() / "no-mountinfo");
  EXPECT_TRUE(locator.cardFolders(R"(USB\VID_0603&PID_8611\1-1)").empty());
}

}  // namespace
}  // namespace kestro
