#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace kestro {

// What reading a small sysfs attribute such as idVendor found.
struct SysfsAttribute {
  enum class Outcome {
    read,        // `text` holds the content, without its trailing newline
    gone,        // the attribute's name is no longer there: its device is going or went away
    unreadable,  // it is there, but it cannot be read, or it is not a regular file
  };
  Outcome outcome;
  std::string text;
};

// Reads at most `limit` bytes, so an odd file cannot make us read much; anything but a regular
// file (a directory, a FIFO, a device) counts as unreadable and is never read from.
SysfsAttribute readSysfsAttribute(const std::filesystem::path& path, std::size_t limit);

}  // namespace kestro
