/*
 * Walks a proc tree to find the processes that keep something open on the given block devices. An
 * entry with an all-digit name is taken as a process; its cwd, root and fd links are followed, and
 * the device number of what they lead to is compared with the wanted ones. Processes and open
 * files draw on one shared budget, and the matches are sorted before the list is cut.
 */
#include "device/procfs_holders.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <algorithm>
#include <fstream>
#include <system_error>

namespace kestro {
namespace {

namespace fs = std::filesystem;

// However many processes and files, one look reads no more than this many entries.
constexpr int mostEntries = 200000;
constexpr std::size_t mostHolders = 8;

// stat follows the link, so st_dev is the number of the file system its target lies on. A link
// that cannot be followed, as when the process has just ended, counts as no match.
bool onDevices(const fs::path& path, const std::vector<DeviceNumber>& devices) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) {
    return false;
  }
  const DeviceNumber number{major(status.st_dev), minor(status.st_dev)};
  return std::find(devices.begin(), devices.end(), number) != devices.end();
}

bool holds(const fs::path& process, const std::vector<DeviceNumber>& devices, int& budget) {
  if (onDevices(process / "cwd", devices) || onDevices(process / "root", devices)) {
    return true;
  }
  std::error_code error;
  fs::directory_iterator entry(process / "fd", error);
  for (; !error && entry != fs::directory_iterator() && budget > 0;
       entry.increment(error), --budget) {
    if (onDevices(entry->path(), devices)) {
      return true;
    }
  }
  return false;
}

std::string processName(const fs::path& process) {
  std::ifstream in(process / "comm");
  std::string name;
  std::getline(in, name);
  return name.empty() ? "a process" : name;
}

}  // namespace

std::vector<std::string> processesHolding(const std::vector<DeviceNumber>& devices,
                                          const fs::path& procRoot) {
  std::vector<std::pair<unsigned long, std::string>> found;
  int budget = mostEntries;
  std::error_code error;
  fs::directory_iterator entry(procRoot, error);
  // The test is for more than zero because holds may spend the budget down to 0, and the decrement
  // here then makes it -1.
  for (; !error && entry != fs::directory_iterator() && budget > 0;
       entry.increment(error), --budget) {
    const std::string name = entry->path().filename().string();
    if (name.empty() ||
        !std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; })) {
      continue;
    }
    if (holds(entry->path(), devices, budget)) {
      // The ID goes first as a number so that 95 sorts before 1200; as text, "1200" would come
      // first.
      found.emplace_back(std::stoul(name), processName(entry->path()) + " (" + name + ")");
    }
  }
  std::sort(found.begin(), found.end());
  std::vector<std::string> holders;
  for (auto& [id, text] : found) {
    if (holders.size() == mostHolders) {
      break;
    }
    holders.push_back(std::move(text));
  }
  return holders;
}

}  // namespace kestro
