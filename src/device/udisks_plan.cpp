/*
 * Works out the steps of an eject from a snapshot of UDisks' blocks and drives, and turns D-Bus
 * error names into a status. The planning calls nothing and keeps no state. It resolves the wanted
 * device numbers to whole disks, then checks the drives of those disks, and gathers what is
 * mounted last, so a refusal leaves before any unmount is planned.
 */
#include "device/udisks_plan.h"

#include <algorithm>
#include <array>
#include <utility>

namespace kestro {
namespace {

// A D-Bus object path cannot be empty, so a block without a drive carries this path instead.
constexpr std::string_view noObject = "/";

bool contains(const std::vector<std::string>& list, const std::string& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

// One sign of being removable is enough: a USB hard disk with both flags false still passes by its
// bus. With both flags false and an empty bus, the drive counts as fixed.
bool fixedDrive(const UdisksDrive& drive) {
  constexpr std::array<std::string_view, 3> removableBuses = {"usb", "sdio", "ieee1394"};
  return !drive.removable && !drive.mediaRemovable &&
         std::find(removableBuses.begin(), removableBuses.end(), drive.connectionBus) ==
             removableBuses.end();
}

// The pointer leads into `drives` and holds only while that vector is left unchanged; null when no
// drive has this object path.
const UdisksDrive* findDrive(const std::vector<UdisksDrive>& drives, std::string_view object) {
  const auto found = std::find_if(drives.begin(), drives.end(),
                                  [object](const UdisksDrive& d) { return d.object == object; });
  return found == drives.end() ? nullptr : &*found;
}

struct ErrorName {
  std::string_view name;
  EjectStatus status;
};

// Names are matched whole, so each NotAuthorized variant needs its own entry. Keep the array size
// equal to the number of entries: a spare one would have an empty name and match an empty error
// name.
constexpr std::array<ErrorName, 15> errorNames = {{
    {"org.freedesktop.UDisks2.Error.DeviceBusy", EjectStatus::busy},
    {"org.freedesktop.UDisks2.Error.NotAuthorized", EjectStatus::notPermitted},
    {"org.freedesktop.UDisks2.Error.NotAuthorizedCanObtain", EjectStatus::notPermitted},
    {"org.freedesktop.UDisks2.Error.NotAuthorizedDismissed", EjectStatus::notPermitted},
    {"org.freedesktop.DBus.Error.AccessDenied", EjectStatus::notPermitted},
    {"org.freedesktop.DBus.Error.AuthFailed", EjectStatus::notPermitted},
    {"org.freedesktop.UDisks2.Error.NotSupported", EjectStatus::notSupported},
    {"org.freedesktop.DBus.Error.NotSupported", EjectStatus::notSupported},
    {"org.freedesktop.DBus.Error.UnknownMethod", EjectStatus::notSupported},
    {"org.freedesktop.DBus.Error.UnknownInterface", EjectStatus::notSupported},
    {"org.freedesktop.DBus.Error.ServiceUnknown", EjectStatus::noService},
    {"org.freedesktop.DBus.Error.NameHasNoOwner", EjectStatus::noService},
    {"org.freedesktop.DBus.Error.Spawn.ServiceNotFound", EjectStatus::noService},
    {"org.freedesktop.UDisks2.Error.NotMounted", EjectStatus::ejected},
    {"org.freedesktop.UDisks2.Error.Failed", EjectStatus::failed},
}};

}  // namespace

UdisksPlan planEject(const std::vector<UdisksBlock>& blocks, const std::vector<UdisksDrive>& drives,
                     const std::vector<DeviceNumber>& devices) {
  UdisksPlan plan;
  std::vector<std::string> disks;
  for (const UdisksBlock& block : blocks) {
    if (std::find(devices.begin(), devices.end(), block.number) == devices.end()) {
      continue;
    }
    // A partition stands for its whole disk, so two partitions of one disk give a single entry
    // here.
    const std::string disk = block.partitionTable.empty() ? block.object : block.partitionTable;
    if (!contains(disks, disk)) {
      disks.push_back(disk);
    }
  }
  if (disks.empty()) {
    plan.refusal = EjectStatus::noCard;
    return plan;
  }
  for (const UdisksBlock& block : blocks) {
    if (!contains(disks, block.object)) {
      continue;
    }
    if (block.drive != noObject) {
      const UdisksDrive* drive = findDrive(drives, block.drive);
      if (drive && fixedDrive(*drive)) {
        // A fresh plan, so that a power-off or loop chosen for an earlier disk does not go out
        // with the refusal.
        return UdisksPlan{EjectStatus::notRemovable, {}, {}, {}};
      }
      if (drive && drive->canPowerOff && plan.powerOffDrive.empty()) {
        plan.powerOffDrive = drive->object;
      }
    } else if (block.loop && plan.deleteLoop.empty()) {
      plan.deleteLoop = block.object;
    }
  }
  // Partitions before their disk, in the order UDisks lists them.
  for (const bool partitions : {true, false}) {
    for (const UdisksBlock& block : blocks) {
      // A disk's own partitionTable is empty and matches nothing in the first pass; a file system
      // lying directly on the disk comes in with the second.
      const bool wanted =
          partitions ? contains(disks, block.partitionTable) : contains(disks, block.object);
      if (wanted && block.filesystem && !block.mountPoints.empty()) {
        plan.unmounts.push_back({block.object, block.number, block.device, block.mountPoints});
      }
    }
  }
  return plan;
}

EjectStatus ejectStatusOfError(std::string_view errorName) {
  for (const ErrorName& entry : errorNames) {
    if (entry.name == errorName) {
      return entry.status;
    }
  }
  return EjectStatus::failed;
}

}  // namespace kestro
