#pragma once

#include <compare>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace kestro {

// A block device's numbers, as sysfs writes them in its `dev` file and the mount table in its
// third column: "8:17".
struct DeviceNumber {
  unsigned long major = 0;
  unsigned long minor = 0;
  auto operator<=>(const DeviceNumber&) const = default;
};

// Nothing for any text but two decimal numbers joined by a colon (a trailing newline allowed).
std::optional<DeviceNumber> parseDeviceNumber(std::string_view text);

// The mount points, in /proc/self/mountinfo's format, of whole file systems on `devices`: in
// the order of `devices`, then of the table, each folder once. A bind mount of a folder inside
// a file system is passed over (the card's root is what the user means), and so is a line that
// cannot be read.
std::vector<std::filesystem::path> mountFolders(std::string_view mountInfo,
                                                const std::vector<DeviceNumber>& devices);

}  // namespace kestro
