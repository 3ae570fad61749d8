#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "device/card_ejector.h"
#include "device/mount_table.h"

namespace kestro {

// What UDisks says about one block device (an object with the Block interface), as its object
// manager lists it. Object paths are kept as text; "/" stands for none.
struct UdisksBlock {
  std::string object;
  DeviceNumber number;
  std::string device;          // /dev/sdb1, for messages
  std::string drive = "/";     // the Drive it lies on
  std::string partitionTable;  // a partition: its disk's object; empty otherwise
  bool loop = false;           // a loop device (an image file's disk)
  bool filesystem = false;     // has the Filesystem interface
  std::vector<std::string> mountPoints;
};

struct UdisksDrive {
  std::string object;
  bool canPowerOff = false;
  bool removable = false;       // the drive can be taken out (a USB device)
  bool mediaRemovable = false;  // its medium can (a card in a reader)
  std::string connectionBus;    // "usb", "sdio", "ieee1394" or empty
};

// What to ask UDisks, in order: unmount each mounted file system, then switch the drive off or
// detach the loop device.
struct UdisksPlan {
  struct Unmount {
    std::string object;
    DeviceNumber number;
    std::string device;
    std::vector<std::string> mountPoints;
  };
  EjectStatus refusal = EjectStatus::ejected;  // noCard or notRemovable: ask nothing
  std::vector<Unmount> unmounts;
  std::string powerOffDrive;  // a Drive object, or empty
  std::string deleteLoop;     // a Block object with the Loop interface, or empty
};

// The plan for the disks that hold any of `devices` (a disk, or a partition of one): every
// partition of those disks and the disks themselves. A disk of a fixed drive (not removable, no
// removable medium, not on USB, SD or FireWire) is refused.
UdisksPlan planEject(const std::vector<UdisksBlock>& blocks, const std::vector<UdisksDrive>& drives,
                     const std::vector<DeviceNumber>& devices);

// How a D-Bus error name from UDisks or the bus reads to the user; failed for any other.
// NotMounted is not an error for an eject and is taken as ejected.
EjectStatus ejectStatusOfError(std::string_view errorName);

}  // namespace kestro
