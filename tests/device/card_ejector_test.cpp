/*
 * Checks the parts of ejecting a card that need no real device: turning system errors and veto
 * numbers into an EjectStatus, wording an outcome for the user, and planning which devices to
 * unmount, detach or switch off. The planning tests share one made-up machine, built by blocks()
 * and drives(), whose rows refer to each other by object path. Each test passes device numbers to
 * planEject and reads the plan it returns.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "device/card_ejector.h"
#include "device/eject_vetoes.h"
#include "device/udisks_plan.h"

namespace kestro {
namespace {

// Names are compared whole: DeviceBusyish begins like DeviceBusy but reads as failed, as do an
// empty name and errors with no status of their own. NotMounted counts as ejected, so a file
// system that is already unmounted does not turn the eject into a failure.
TEST(EjectStatusOfError, UdisksAndBusErrorsReadAsTheUserIsTold) {
  const struct {
    const char* name;
    EjectStatus status;
  } cases[] = {
      {"org.freedesktop.UDisks2.Error.DeviceBusy", EjectStatus::busy},
      {"org.freedesktop.UDisks2.Error.NotAuthorized", EjectStatus::notPermitted},
      {"org.freedesktop.UDisks2.Error.NotAuthorizedCanObtain", EjectStatus::notPermitted},
      {"org.freedesktop.UDisks2.Error.NotAuthorizedDismissed", EjectStatus::notPermitted},
      {"org.freedesktop.DBus.Error.AccessDenied", EjectStatus::notPermitted},
      {"org.freedesktop.UDisks2.Error.NotSupported", EjectStatus::notSupported},
      {"org.freedesktop.DBus.Error.UnknownMethod", EjectStatus::notSupported},
      {"org.freedesktop.DBus.Error.ServiceUnknown", EjectStatus::noService},
      {"org.freedesktop.DBus.Error.NameHasNoOwner", EjectStatus::noService},
      {"org.freedesktop.UDisks2.Error.NotMounted", EjectStatus::ejected},
      {"org.freedesktop.UDisks2.Error.Failed", EjectStatus::failed},
      {"org.freedesktop.UDisks2.Error.Timedout", EjectStatus::failed},
      {"org.freedesktop.UDisks2.Error.DeviceBusyish", EjectStatus::failed},
      {"", EjectStatus::failed},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ejectStatusOfError(c.name), c.status) << c.name;
  }
}

// Several numbers share a status, such as 2, 3, 5 and 6 for busy. 0, 14 and -1 read as failed, so
// a number without a meaning of its own is never reported as success.
TEST(EjectStatusOfVeto, WindowsRefusalsReadAsTheUserIsTold) {
  const struct {
    int veto;
    EjectStatus status;
  } cases[] = {
      {0, EjectStatus::failed},        {2, EjectStatus::busy},
      {3, EjectStatus::busy},          {5, EjectStatus::busy},
      {6, EjectStatus::busy},          {8, EjectStatus::notSupported},
      {10, EjectStatus::notSupported}, {12, EjectStatus::notPermitted},
      {13, EjectStatus::ejected},      {14, EjectStatus::failed},
      {-1, EjectStatus::failed},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ejectStatusOfVeto(c.veto), c.status) << c.veto;
  }
}

TEST(EjectMessage, OneSentenceThenWhatHoldsItTheCommandsAndTheSystemsText) {
  // The values are the status, the unmounted folders, whether the drive was switched off, the
  // holders, the commands and the system's text. A success does not name the folder /media/a.
  EXPECT_EQ(ejectMessage({EjectStatus::ejected, {"/media/a"}, true, {}, {}, {}}),
            "Card ejected: safe to unplug.");
  // Each part that has content gets its own line, in a fixed order, and the holders are joined by
  // commas.
  EXPECT_EQ(ejectMessage({EjectStatus::busy,
                          {},
                          false,
                          {"gedit (12)", "bash (40)"},
                          {},
                          "Error unmounting /dev/sdb1: target is busy"}),
            "The card is in use, so it was not ejected. Close the files on it and try again.\n"
            "It is held open by gedit (12), bash (40).\n"
            "Error unmounting /dev/sdb1: target is busy");
  // Commands are joined by semicolons, so the line can be pasted into a shell as it is.
  EXPECT_EQ(ejectMessage({EjectStatus::noService,
                          {},
                          false,
                          {},
                          {"umount '/media/a'", "umount '/media/b'"},
                          "no such name"}),
            "This system has no UDisks service to eject the card with.\n"
            "To unmount it by hand: umount '/media/a'; umount '/media/b'\n"
            "no such name");
  // Empty holders and commands leave no blank line between the sentence and the system's text.
  EXPECT_EQ(ejectMessage({EjectStatus::notPermitted, {}, false, {}, {}, "Not authorized"}),
            "You are not allowed to eject the card, so it was not ejected.\nNot authorized");
}

// A USB camera's disk with two partitions, one of them mounted twice; a fixed disk; a loop
// device; and a card reader's empty slot.
std::vector<UdisksBlock> blocks() {
  const std::string dev = "/org/freedesktop/UDisks2/block_devices/";
  const std::string drives = "/org/freedesktop/UDisks2/drives/";
  // The fifth value ties a partition to its whole disk by object path and is empty for a device
  // that is no partition. The drive path must equal one in drives(); loop0 has "/", which matches
  // none of them.
  return {
      {dev + "sda", {8, 0}, "/dev/sda", drives + "Internal", "", false, false, {}},
      {dev + "sda1", {8, 1}, "/dev/sda1", drives + "Internal", dev + "sda", false, true, {"/"}},
      {dev + "sdb", {8, 16}, "/dev/sdb", drives + "Camera", "", false, false, {}},
      {dev + "sdb1",
       {8, 17},
       "/dev/sdb1",
       drives + "Camera",
       dev + "sdb",
       false,
       true,
       {"/media/u/CAM", "/mnt/cam"}},
      {dev + "sdb2", {8, 18}, "/dev/sdb2", drives + "Camera", dev + "sdb", false, true, {}},
      {dev + "loop0", {7, 0}, "/dev/loop0", "/", "", true, true, {"/media/u/IMG"}},
      {dev + "sdc", {8, 32}, "/dev/sdc", drives + "Reader", "", false, false, {}},
  };
}

std::vector<UdisksDrive> drives() {
  const std::string drive = "/org/freedesktop/UDisks2/drives/";
  // Each drive leads planEject to a different result: Internal is refused, Camera is switched off,
  // and Reader is accepted but not switched off.
  return {{drive + "Internal", true, false, false, "sata"},
          {drive + "Camera", true, true, false, "usb"},
          {drive + "Reader", false, false, true, ""}};
}

// Reduces a plan to its device files in plan order, so a test can compare them all at once; mount
// points are checked separately.
std::vector<std::string> unmounted(const UdisksPlan& plan) {
  std::vector<std::string> devices;
  for (const UdisksPlan::Unmount& unmount : plan.unmounts) {
    devices.push_back(unmount.device);
  }
  return devices;
}

TEST(PlanEject, APartitionBringsItsWholeDiskAndTheDriveIsSwitchedOff) {
  // 8:17 is the partition sdb1 and 8:16 the whole disk sdb; both must give the same plan.
  for (const DeviceNumber& given : {DeviceNumber{8, 17}, DeviceNumber{8, 16}}) {
    const UdisksPlan plan = planEject(blocks(), drives(), {given});
    // In a plan, a refusal of ejected means that nothing was refused.
    EXPECT_EQ(plan.refusal, EjectStatus::ejected);
    // sdb1 is listed once despite its two mount points, and sdb2 is left out because it is mounted
    // nowhere.
    EXPECT_EQ(unmounted(plan), std::vector<std::string>{"/dev/sdb1"});
    // A failed check above does not end the test, so at() is used: on an empty list it throws
    // instead of reading past the end.
    EXPECT_EQ(plan.unmounts.at(0).mountPoints,
              (std::vector<std::string>{"/media/u/CAM", "/mnt/cam"}));
    EXPECT_EQ(plan.powerOffDrive, "/org/freedesktop/UDisks2/drives/Camera");
    EXPECT_EQ(plan.deleteLoop, "");
  }
}

TEST(PlanEject, ALoopDeviceIsDetachedAndADriveThatCannotBeSwitchedOffIsOnlyUnmounted) {
  const UdisksPlan loop = planEject(blocks(), drives(), {{7, 0}});
  EXPECT_EQ(unmounted(loop), std::vector<std::string>{"/dev/loop0"});
  EXPECT_EQ(loop.deleteLoop, "/org/freedesktop/UDisks2/block_devices/loop0");
  EXPECT_EQ(loop.powerOffDrive, "");

  // 8:32 is the empty slot sdc: there is nothing to unmount, yet it is not refused.
  const UdisksPlan reader = planEject(blocks(), drives(), {{8, 32}});
  EXPECT_EQ(reader.refusal, EjectStatus::ejected);
  EXPECT_TRUE(reader.unmounts.empty());
  EXPECT_EQ(reader.powerOffDrive, "");
}

TEST(PlanEject, AFixedDiskIsRefusedAndAnUnknownDeviceIsNoCard) {
  // 8:1 is sda1, mounted at "/". A refused plan must also carry no steps, or a caller that ran
  // them would unmount the system's own disk.
  const UdisksPlan fixed = planEject(blocks(), drives(), {{8, 1}});
  EXPECT_EQ(fixed.refusal, EjectStatus::notRemovable);
  EXPECT_TRUE(fixed.unmounts.empty());
  EXPECT_EQ(fixed.powerOffDrive, "");
  // No block has the number 0:52, and an empty list of numbers gets the same answer.
  EXPECT_EQ(planEject(blocks(), drives(), {{0, 52}}).refusal, EjectStatus::noCard);
  EXPECT_EQ(planEject(blocks(), drives(), {}).refusal, EjectStatus::noCard);
}

}  // namespace
}  // namespace kestro
