#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "device/mount_table.h"

namespace kestro {

// The processes that hold a file, a working folder or a root on one of `devices` open, as
// "name (process ID)", in process order: what keeps a file system from being unmounted. Only
// the processes this user may look into are seen.
std::vector<std::string> processesHolding(const std::vector<DeviceNumber>& devices,
                                          const std::filesystem::path& procRoot = "/proc");

}  // namespace kestro
