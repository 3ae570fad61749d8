/*
 * Finds the folders at which given block devices are mounted, from the text of the kernel's mount
 * table. mountFolders cuts the text into lines, wholeFileSystemMount splits and checks each one,
 * and lines that do not parse are skipped without failing the rest. The mounts kept are then
 * matched against the devices by major and minor number.
 */
#include "device/mount_table.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace kestro {
namespace {

// The whole text must be digits: "17" gives 17, while an empty text, "17x", "-1" or a number too
// large for unsigned long gives nothing.
std::optional<unsigned long> decimal(std::string_view text) {
  unsigned long value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end) {
    return std::nullopt;
  }
  return value;
}

// The table's fields are separated by single spaces; a space inside one is written \040.
std::vector<std::string_view> fields(std::string_view line) {
  std::vector<std::string_view> found;
  std::size_t start = 0;
  // The bound includes size() so that a line ending in a space still yields its empty last field.
  // For "a b" the starts are 0 and 2, then 4 ends the loop.
  while (start <= line.size()) {
    const std::size_t end = std::min(line.find(' ', start), line.size());
    found.push_back(line.substr(start, end - start));
    start = end + 1;
  }
  return found;
}

bool isOctal(char c) {
  return c >= '0' && c <= '7';
}

// The kernel writes a space, tab, newline and backslash in a path as a backslash and three octal
// digits; any other byte stands for itself.
std::string unescaped(std::string_view field) {
  std::string text;
  for (std::size_t i = 0; i < field.size(); ++i) {
    // All three digits must lie within the field; a backslash without them is copied as it stands.
    if (field[i] == '\\' && i + 3 < field.size() && isOctal(field[i + 1]) &&
        isOctal(field[i + 2]) && isOctal(field[i + 3])) {
      // Each octal digit carries three bits: \040 becomes 0 + (4 << 3) + 0 = 32, a space.
      text.push_back(static_cast<char>(((field[i + 1] - '0') << 6) | ((field[i + 2] - '0') << 3) |
                                       (field[i + 3] - '0')));
      i += 3;
    } else {
      text.push_back(field[i]);
    }
  }
  return text;
}

struct Mount {
  DeviceNumber device;
  std::filesystem::path folder;
};

// Lines: ID PARENT MAJOR:MINOR ROOT MOUNT-POINT OPTIONS [OPTIONAL...] - TYPE SOURCE OPTIONS.
std::optional<Mount> wholeFileSystemMount(std::string_view line) {
  const std::vector<std::string_view> parts = fields(line);
  constexpr std::size_t deviceField = 2;
  constexpr std::size_t rootField = 3;
  constexpr std::size_t mountPointField = 4;
  // ROOT is the folder within the file system that this mount shows. Anything but "/" exposes only
  // a part of it, as a bind mount of a subfolder does, and is skipped.
  if (parts.size() <= mountPointField || parts[rootField] != "/") {
    return std::nullopt;
  }
  const std::optional<DeviceNumber> device = parseDeviceNumber(parts[deviceField]);
  const std::string folder = unescaped(parts[mountPointField]);
  if (!device || !folder.starts_with('/')) {
    return std::nullopt;
  }
  return Mount{*device, folder};
}

}  // namespace

std::optional<DeviceNumber> parseDeviceNumber(std::string_view text) {
  // Device numbers read from sysfs end in a newline, so "8:17\n" gives major 8 and minor 17. Only
  // one newline is dropped; a second would make decimal refuse the minor number.
  if (text.ends_with('\n')) {
    text.remove_suffix(1);
  }
  const std::size_t colon = text.find(':');
  if (colon == std::string_view::npos) {
    return std::nullopt;
  }
  const std::optional<unsigned long> major = decimal(text.substr(0, colon));
  const std::optional<unsigned long> minor = decimal(text.substr(colon + 1));
  if (!major || !minor) {
    return std::nullopt;
  }
  return DeviceNumber{*major, *minor};
}

std::vector<std::filesystem::path> mountFolders(std::string_view mountInfo,
                                                const std::vector<DeviceNumber>& devices) {
  std::vector<Mount> mounts;
  std::size_t start = 0;
  while (start < mountInfo.size()) {
    const std::size_t end = std::min(mountInfo.find('\n', start), mountInfo.size());
    if (std::optional<Mount> mount = wholeFileSystemMount(mountInfo.substr(start, end - start))) {
      mounts.push_back(std::move(*mount));
    }
    start = end + 1;
  }
  std::vector<std::filesystem::path> folders;
  // Devices form the outer loop, so folders follow the order of `devices` first and that of the
  // mount table second. A folder already listed is not added again, even when another device is
  // mounted there too.
  for (const DeviceNumber& device : devices) {
    for (const Mount& mount : mounts) {
      if (mount.device == device &&
          std::find(folders.begin(), folders.end(), mount.folder) == folders.end()) {
        folders.push_back(mount.folder);
      }
    }
  }
  return folders;
}

}  // namespace kestro
