#include "device/sysfs_enumeration.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "device/sysfs_attribute.h"

namespace kestro {
namespace {

namespace fs = std::filesystem;

// idVendor and idProduct hold four hex digits and a newline; a little slack, and no more.
constexpr std::size_t idAttributeLimit = 16;
constexpr std::size_t idDigits = 4;

// The name is in the folder, whatever it is; false too when we may not look.
bool isListed(const fs::path& path) {
  std::error_code error;
  const fs::file_status status = fs::symlink_status(path, error);
  return !error && fs::exists(status);
}

// A device is a folder (or a link to one, as sysfs makes them) in which we can see idVendor and
// idProduct. A link loop, a dangling link, a plain file or a folder we may not search is none.
bool isDevice(const fs::path& path) {
  std::error_code error;
  return fs::is_directory(path, error) && isListed(path / "idVendor") &&
         isListed(path / "idProduct");
}

// The ID's four hex digits, as the kernel writes them, or nothing for any other text: the
// digits go into an instance ID, where other text could pass for markers of its own.
std::optional<std::string_view> idText(const SysfsAttribute& attribute) {
  const std::string_view text = attribute.text;
  const bool hexDigits = std::all_of(text.begin(), text.end(), [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
  });
  if (attribute.outcome != SysfsAttribute::Outcome::read || text.size() != idDigits || !hexDigits) {
    return std::nullopt;
  }
  return text;
}

class SysfsDeviceList : public DeviceList {
 public:
  explicit SysfsDeviceList(std::vector<fs::path> devices) : devices_(std::move(devices)) {}

  // The IDs are read here, so that a device unplugged since the listing can be passed over: it
  // is no longer present, and must not stop the search as an unidentifiable device would.
  bool next() override {
    while (nextIndex_ < devices_.size()) {
      const fs::path& device = devices_[nextIndex_++];
      const SysfsAttribute vendor = readSysfsAttribute(device / "idVendor", idAttributeLimit);
      const SysfsAttribute product = readSysfsAttribute(device / "idProduct", idAttributeLimit);
      if (vendor.outcome == SysfsAttribute::Outcome::gone ||
          product.outcome == SysfsAttribute::Outcome::gone) {
        continue;
      }
      const std::optional<std::string_view> vid = idText(vendor);
      const std::optional<std::string_view> pid = idText(product);
      instanceId_.reset();
      if (vid && pid) {
        instanceId_ = "USB\\VID_" + std::string(*vid) + "&PID_" + std::string(*pid) + "\\" +
                      device.filename().string();
      }
      return true;
    }
    return false;
  }

  std::optional<std::string> instanceId() override { return instanceId_; }

 private:
  std::vector<fs::path> devices_;
  std::size_t nextIndex_ = 0;
  std::optional<std::string> instanceId_;
};

}  // namespace

SysfsEnumeration::SysfsEnumeration(fs::path sysRoot) : sysRoot_(std::move(sysRoot)) {}

std::unique_ptr<DeviceList> SysfsEnumeration::presentDevices() {
  std::error_code error;
  listFailure_.clear();
  if (!fs::is_directory(sysRoot_, error)) {
    listFailure_ = error ? error.message() : sysRoot_.string() + " is not a folder";
    return nullptr;
  }
  const fs::path bus = sysRoot_ / "bus" / "usb";
  if (fs::symlink_status(bus, error).type() == fs::file_type::not_found) {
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
    if (isDevice(path)) {
      devices.push_back(path);
    }
  }
  if (error) {
    listFailure_ = error.message();
    return nullptr;
  }
  std::sort(devices.begin(), devices.end(), [](const fs::path& a, const fs::path& b) {
    return a.filename().native() < b.filename().native();
  });
  return std::make_unique<SysfsDeviceList>(std::move(devices));
}

std::unique_ptr<DeviceEnumeration> systemDeviceEnumeration() {
  return std::make_unique<SysfsEnumeration>();
}

}  // namespace kestro
