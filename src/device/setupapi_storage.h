#pragma once

#include <vector>

#include "device/windows_volumes.h"

namespace kestro {

// The present disks, by the disk device interface: each one's storage device number and the
// instance IDs of the devices above it. Opened for no access at all, so no administrator needed.
std::vector<DiskFacts> presentDisks();

// Every volume: the disks its extents lie on and its mount paths.
std::vector<VolumeFacts> presentVolumes();

}  // namespace kestro
