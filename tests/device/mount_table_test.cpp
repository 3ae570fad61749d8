/*
 * Checks the two steps that lead from a block device to its folders: reading a "major:minor"
 * number from text, and picking from a mount table the folders where given devices are mounted.
 * The second test runs every case against one shared table that mixes good lines with damaged
 * ones.
 */
#include "device/mount_table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kestro {
namespace {

using Folders = std::vector<std::filesystem::path>;

// A single line end after the number is accepted, but a trailing space, a sign, a third part or a
// number too large for its type gives nullopt.
TEST(DeviceNumber, OnlyTwoDecimalNumbersJoinedByAColonAreOne) {
  const struct {
    const char* text;
    std::optional<DeviceNumber> number;
  } cases[] = {
      {"8:17\n", DeviceNumber{8, 17}},
      {"0:52", DeviceNumber{0, 52}},
      {"259:0", DeviceNumber{259, 0}},
      {"", std::nullopt},
      {"8", std::nullopt},
      {"8:", std::nullopt},
      {":17", std::nullopt},
      {"8:17 ", std::nullopt},
      {"-8:17", std::nullopt},
      {"8:1x", std::nullopt},
      {"8:17:1", std::nullopt},
      {"99999999999999999999999:1", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(parseDeviceNumber(c.text), c.number) << c.text;
  }
}

// A mount table as the kernel writes it, with the odd lines a table may hold.
constexpr const char* table =
    "22 1 259:2 / / rw,relatime shared:1 - ext4 /dev/nvme0n1p2 rw\n"
    "40 22 8:17 / /media/ann/CAM\\040CARD rw,nosuid shared:30 - vfat /dev/sdb1 rw\n"
    "41 22 8:17 /DCIM /srv/photos rw shared:31 - vfat /dev/sdb1 rw\n"
    "42 22 8:16 / /mnt/whole rw - vfat /dev/sdb rw\n"
    "43 22 8:17 / /media/ann/CAM\\040CARD rw - vfat /dev/sdb1 rw\n"
    "44 22 8:18 / relative rw - vfat /dev/sdb2 rw\n"
    "45 22 8:19\n"
    "garbage\n"
    "\n"
    "46 22 8:20 / /back\\134slash\\011tab rw - vfat /dev/sdb4 rw";

// For 8:17 the table has three lines but one folder results: the line with root /DCIM shows only
// part of the file system, and the last repeats the first one's mount point. Escapes are octal, so
// \040 becomes a space. The final line has no line end and still counts.
TEST(MountFolders, FindsWholeFileSystemsOfTheDevicesInTheirOrder) {
  const struct {
    const char* name;
    std::vector<DeviceNumber> devices;
    Folders folders;
  } cases[] = {
      {"a partition, mounted twice at one place and once as a bind of a folder",
       {{8, 17}},
       {"/media/ann/CAM CARD"}},
      {"the disk first, then its partitions",
       {{8, 17}, {8, 16}},
       {"/media/ann/CAM CARD", "/mnt/whole"}},
      {"escapes undone", {{8, 20}}, {"/back\\slash\ttab"}},
      {"a relative mount point and a cut line are passed over", {{8, 18}, {8, 19}}, {}},
      {"not mounted", {{8, 32}}, {}},
      {"no devices", {}, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(mountFolders(table, c.devices), c.folders) << c.name;
  }
}

}  // namespace
}  // namespace kestro
