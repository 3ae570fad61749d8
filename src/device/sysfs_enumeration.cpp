#include "device/sysfs_enumeration.h"

#include <algorithm>
#include <system_error>
#include <utility>
#include <vector>

#include "device/sysfs_attribute.h"

namespace kestro {
namespace {

namespace fs = std::filesystem;

// idVendor and idProduct hold four hex digits and a newline; a little slack, and no more.
constexpr std::size_t idAttributeLimit = 16;

// The name is in the directory, whatever it is and whether or not it can be read.
bool hasEntry(const fs::path& path) {
  std::error_code error;
  return fs::symlink_status(path, error).type() != fs::file_type::not_found;
}

class SysfsDeviceList : public DeviceList {
 public:
  explicit SysfsDeviceList(std::vector<fs::path> devices) : devices_(std::move(devices)) {}

  bool next() override {
    if (nextIndex_ == devices_.size()) {
      return false;
    }
    current_ = nextIndex_++;
    return true;
  }

  std::optional<std::string> instanceId() override {
    const fs::path& device = devices_[current_];
    const std::optional<std::string> vid =
        readSysfsAttribute(device / "idVendor", idAttributeLimit);
    const std::optional<std::string> pid =
        readSysfsAttribute(device / "idProduct", idAttributeLimit);
    if (!vid || !pid) {
      return std::nullopt;
    }
    return "USB\\VID_" + *vid + "&PID_" + *pid + "\\" + device.filename().string();
  }

 private:
  std::vector<fs::path> devices_;
  std::size_t nextIndex_ = 0;
  std::size_t current_ = 0;
};

}  // namespace

SysfsEnumeration::SysfsEnumeration(fs::path sysRoot) : sysRoot_(std::move(sysRoot)) {}

std::unique_ptr<DeviceList> SysfsEnumeration::presentDevices() {
  std::error_code error;
  if (!fs::is_directory(sysRoot_, error)) {
    return nullptr;
  }
  const fs::path bus = sysRoot_ / "bus" / "usb";
  if (!hasEntry(bus)) {
    // A machine without USB support has no USB devices; that is not a failure.
    return std::make_unique<SysfsDeviceList>(std::vector<fs::path>{});
  }
  std::vector<fs::path> devices;
  fs::directory_iterator entry(bus / "devices", error);
  for (; !error && entry != fs::directory_iterator(); entry.increment(error)) {
    const fs::path& path = entry->path();
    // Interface entries such as 1-1:1.0 carry no idVendor of their own; skip them by name.
    if (path.filename().string().find(':') != std::string::npos) {
      continue;
    }
    if (hasEntry(path / "idVendor") && hasEntry(path / "idProduct")) {
      devices.push_back(path);
    }
  }
  if (error) {
    return nullptr;
  }
  std::sort(devices.begin(), devices.end(), [](const fs::path& a, const fs::path& b) {
    return a.filename().native() < b.filename().native();
  });
  return std::make_unique<SysfsDeviceList>(std::move(devices));
}

}  // namespace kestro
