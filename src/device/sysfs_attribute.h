#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace kestro {

// The text of a small sysfs attribute such as idVendor, without its trailing newline. Reads at
// most `limit` bytes, so an odd file cannot make us read much; anything but a regular file (a
// directory, a FIFO, a device) counts as unreadable and is never read from.
std::optional<std::string> readSysfsAttribute(const std::filesystem::path& path, std::size_t limit);

}  // namespace kestro
