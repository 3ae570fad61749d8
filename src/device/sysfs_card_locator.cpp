#include "device/sysfs_card_locator.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <system_error>
#include <utility>

#include "device/sysfs_attribute.h"

namespace kestro {
namespace {

namespace fs = std::filesystem;

// A USB device's block devices sit at .../1-1:1.0/host6/target6:0:0/6:0:0:0/block/sdb/sdb1.
constexpr int deepestLevel = 12;
// However odd the tree, one look reads no more than this many folder entries.
constexpr int mostEntries = 4096;
constexpr std::size_t devAttributeLimit = 32;
// Mount tables of thousands of mounts are some hundreds of kilobytes.
constexpr std::size_t mostMountInfoBytes = 16 * 1024 * 1024;

// The real folders (not links) in `folder`, in name order, counted against the budget.
std::vector<fs::path> subfolders(const fs::path& folder, int& budget) {
  std::vector<fs::path> found;
  std::error_code error;
  fs::directory_iterator entry(folder, error);
  for (; !error && entry != fs::directory_iterator() && budget > 0;
       entry.increment(error), --budget) {
    std::error_code statusError;
    if (entry->symlink_status(statusError).type() == fs::file_type::directory) {
      found.push_back(entry->path());
    }
  }
  std::sort(found.begin(), found.end());
  return found;
}

bool isListed(const fs::path& path) {
  std::error_code error;
  return fs::exists(fs::symlink_status(path, error));
}

void addDevice(const fs::path& folder, std::vector<DeviceNumber>& devices) {
  const SysfsAttribute dev = readSysfsAttribute(folder / "dev", devAttributeLimit);
  if (dev.outcome != SysfsAttribute::Outcome::read) {
    return;
  }
  if (const std::optional<DeviceNumber> number = parseDeviceNumber(dev.text)) {
    devices.push_back(*number);
  }
}

// block/<disk> holds the disk's dev, and a folder with a `partition` file for each partition.
void addBlockFolder(const fs::path& block, std::vector<DeviceNumber>& devices, int& budget) {
  for (const fs::path& disk : subfolders(block, budget)) {
    addDevice(disk, devices);
    for (const fs::path& part : subfolders(disk, budget)) {
      if (isListed(part / "partition")) {
        addDevice(part, devices);
      }
    }
  }
}

void walk(const fs::path& folder, int level, std::vector<DeviceNumber>& devices, int& budget) {
  for (const fs::path& child : subfolders(folder, budget)) {
    if (child.filename() == "block") {
      addBlockFolder(child, devices, budget);
    } else if (level < deepestLevel) {
      walk(child, level + 1, devices, budget);
    }
  }
}

// SysfsEnumeration names a device by its entry in bus/usb/devices, after the last backslash.
std::optional<std::string> usbEntryName(std::string_view instanceId) {
  const std::size_t slash = instanceId.rfind('\\');
  const std::string_view name =
      slash == std::string_view::npos ? instanceId : instanceId.substr(slash + 1);
  if (name.empty() || name == "." || name == ".." || name.find('/') != std::string_view::npos ||
      name.find('\0') != std::string_view::npos) {
    return std::nullopt;
  }
  return std::string(name);
}

}  // namespace

std::optional<std::string> readMountInfo(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    return std::nullopt;
  }
  std::string text;
  char chunk[65536];
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
    text.append(chunk, static_cast<std::size_t>(in.gcount()));
    if (text.size() > mostMountInfoBytes) {
      return std::nullopt;
    }
  }
  return text;
}

std::vector<DeviceNumber> blockDevicesBelow(const fs::path& deviceFolder) {
  std::vector<DeviceNumber> devices;
  int budget = mostEntries;
  walk(deviceFolder, 0, devices, budget);
  return devices;
}

SysfsCardLocator::SysfsCardLocator(fs::path sysRoot, fs::path mountInfo)
    : sysRoot_(std::move(sysRoot)), mountInfo_(std::move(mountInfo)) {}

std::vector<DeviceNumber> usbBlockDevices(const fs::path& sysRoot, std::string_view instanceId) {
  const std::optional<std::string> name = usbEntryName(instanceId);
  if (!name) {
    return {};
  }
  // The bus lists each device as a link to its folder in the device tree, where its children are.
  std::error_code error;
  const fs::path device = fs::canonical(sysRoot / "bus" / "usb" / "devices" / *name, error);
  return error ? std::vector<DeviceNumber>{} : blockDevicesBelow(device);
}

std::vector<fs::path> SysfsCardLocator::cardFolders(std::string_view instanceId) {
  const std::vector<DeviceNumber> devices = usbBlockDevices(sysRoot_, instanceId);
  if (devices.empty()) {
    return {};
  }
  const std::optional<std::string> mountInfo = readMountInfo(mountInfo_);
  return mountInfo ? mountFolders(*mountInfo, devices) : std::vector<fs::path>{};
}

std::unique_ptr<CardLocator> systemCardLocator() {
  return std::make_unique<SysfsCardLocator>();
}

}  // namespace kestro
