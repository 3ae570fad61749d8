/*
 * Lists the present devices through SetupAPI as a forward-only cursor. presentDevices obtains the
 * device set and passes its ownership to the list, next moves to a device, and instanceId reads
 * the ID of the device that next reached last. So next must have returned true before instanceId
 * is called.
 */
#include "device/setupapi_enumeration.h"

// clang-format off
#include <windows.h>
#include <setupapi.h>
// clang-format on

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include "device/setupapi_text.h"

namespace kestro {
namespace {

constexpr DWORD instanceIdCapacity = 260;

struct DeviceInfoSetRelease {
  void operator()(HDEVINFO set) const { SetupDiDestroyDeviceInfoList(set); }
};
using DeviceInfoSet = std::unique_ptr<void, DeviceInfoSetRelease>;

class SetupApiDeviceList : public DeviceList {
 public:
  explicit SetupApiDeviceList(DeviceInfoSet set) : set_(std::move(set)) {}

  bool next() override {
    // SetupAPI fills the structure only if cbSize holds its size. The end of the set and a failed
    // call both come back as false.
    device_ = SP_DEVINFO_DATA{};
    device_.cbSize = sizeof(device_);
    return SetupDiEnumDeviceInfo(set_.get(), nextIndex_++, &device_) != FALSE;
  }

  std::optional<std::string> instanceId() override {
    std::array<wchar_t, instanceIdCapacity> buffer{};
    DWORD requiredSize = 0;
    if (SetupDiGetDeviceInstanceIdW(set_.get(), &device_, buffer.data(), instanceIdCapacity,
                                    &requiredSize) == FALSE) {
      return std::nullopt;
    }
    return asciiText(buffer.data());
  }

 private:
  DeviceInfoSet set_;
  DWORD nextIndex_ = 0;
  SP_DEVINFO_DATA device_{};
};

}  // namespace

std::unique_ptr<DeviceList> SetupApiEnumeration::presentDevices() {
  const HDEVINFO set =
      SetupDiGetClassDevsW(nullptr, nullptr, nullptr, DIGCF_PRESENT | DIGCF_ALLCLASSES);
  // Cleared on every call, so a success does not leave the text of an earlier failure behind.
  listFailure_.clear();
  // Failure is INVALID_HANDLE_VALUE, not null, so it must be caught before the unique_ptr takes
  // the handle: it would pass that value to the release.
  if (set == INVALID_HANDLE_VALUE) {
    listFailure_ = std::system_category().message(static_cast<int>(GetLastError()));
    return nullptr;
  }
  return std::make_unique<SetupApiDeviceList>(DeviceInfoSet(set));
}

std::unique_ptr<DeviceEnumeration> systemDeviceEnumeration() {
  return std::make_unique<SetupApiEnumeration>();
}

}  // namespace kestro
