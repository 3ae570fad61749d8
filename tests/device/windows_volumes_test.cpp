#include "device/windows_volumes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace kestro {
namespace {

using Paths = std::vector<std::filesystem::path>;

constexpr const char* camera = R"(USB\VID_0603&PID_8611\5&1A2B3C4D&0&2)";

// The numbers Windows gives for a machine with a system disk, the camera's card reader disk and a
// stick: the camera's volumes are those on the disks under the camera's device.
TEST(CardVolumePaths, AreTheVolumesOnTheCamerasDisks) {
  const std::vector<DiskFacts> disks = {
      {0, {R"(PCI\VEN_8086&DEV_2922\3&11583659&0&FA)", R"(ACPI_HAL\PNP0C08\0)"}},
      {1, {R"(usb\vid_0603&pid_8611\5&1a2b3c4d&0&2)", R"(USB\ROOT_HUB30\4&2F3A&0)"}},
      {2, {R"(USBSTOR\DISK&VEN_CAM)", camera, R"(USB\ROOT_HUB30\4&2F3A&0)"}},
      {3, {R"(USB\VID_0781&PID_5567\4C53)", R"(USB\ROOT_HUB30\4&2F3A&0)"}},
  };
  const std::vector<VolumeFacts> volumes = {
      {{0}, {"C:\\"}}, {{1}, {"E:\\", "C:\\mnt\\camera\\"}},
      {{3}, {"F:\\"}}, {{2, 3}, {"G:\\", "E:\\"}},
      {{2}, {}},
  };
  const struct {
    const char* name;
    const char* device;
    std::vector<DiskFacts> disks;
    Paths paths;
  } cases[] = {
      {"the camera's volumes, any case, each path once",
       camera,
       disks,
       {"E:\\", "C:\\mnt\\camera\\", "G:\\"}},
      {"a device with no disk", R"(USB\VID_046D&PID_C077\5&2B&0&1)", disks, {}},
      {"no disks at all, as under wine", camera, {}, {}},
      {"the hub above every disk",
       R"(USB\ROOT_HUB30\4&2F3A&0)",
       disks,
       {"E:\\", "C:\\mnt\\camera\\", "F:\\", "G:\\"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(cardVolumePaths(c.device, c.disks, volumes), c.paths) << c.name;
  }
}

}  // namespace
}  // namespace kestro
