#include "device/card_ejector.h"

// clang-format off
#include <windows.h>
#include <cfgmgr32.h>
#include <winioctl.h>
// clang-format on

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "device/eject_vetoes.h"
#include "device/setupapi_storage.h"
#include "device/windows_volumes.h"
#include "windows/system_text.h"

// The card ejected as the system's "safely remove" does: each of the camera's volumes is
// flushed, locked and dismounted, and with the locks held the configuration manager is asked to
// eject the camera's USB device, which the system may veto. The request is looked up when it is
// needed, not imported: a system without it (wine has none in cfgmgr32.dll, and setupapi.dll's
// answers success without doing anything) is told apart before any volume is touched, where
// an import would stop the program at the call.

namespace kestro {
namespace {

static_assert(static_cast<int>(RemovalVeto::insufficientRights) == PNP_VetoInsufficientRights);
static_assert(static_cast<int>(RemovalVeto::alreadyRemoved) == PNP_VetoAlreadyRemoved);

struct HandleRelease {
  void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using Handle = std::unique_ptr<void, HandleRelease>;

EjectStatus statusOfError(DWORD error) {
  switch (error) {
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return EjectStatus::busy;
    case ERROR_NOT_SUPPORTED:
    case ERROR_INVALID_FUNCTION:
      return EjectStatus::notSupported;
    default:
      return EjectStatus::failed;
  }
}

// "E:\" or a mount folder, as the volume's own device name without its trailing backslash.
std::optional<std::wstring> volumeDevice(const std::filesystem::path& mountPath) {
  std::wstring root = mountPath.wstring();
  if (root.empty() || root.back() != L'\\') {
    root += L'\\';
  }
  std::array<wchar_t, MAX_PATH + 1> name{};
  if (GetVolumeNameForVolumeMountPointW(root.c_str(), name.data(),
                                        static_cast<DWORD>(name.size())) == FALSE) {
    return std::nullopt;
  }
  std::wstring device(name.data());
  if (!device.empty() && device.back() == L'\\') {
    device.pop_back();
  }
  return device;
}

bool control(HANDLE volume, DWORD code) {
  DWORD returned = 0;
  return DeviceIoControl(volume, code, nullptr, 0, nullptr, 0, &returned, nullptr) != FALSE;
}

// Locks and dismounts the volume at `mountPath`; the lock lasts as long as the handle. A volume
// this user may not open is left to the removal request, which dismounts it in its own way.
std::optional<EjectOutcome> lockVolume(const std::filesystem::path& mountPath,
                                       std::vector<Handle>& locks) {
  const std::optional<std::wstring> device = volumeDevice(mountPath);
  if (!device) {
    return std::nullopt;
  }
  const HANDLE opened =
      CreateFileW(device->c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                  nullptr, OPEN_EXISTING, 0, nullptr);
  if (opened == INVALID_HANDLE_VALUE) {
    return std::nullopt;
  }
  Handle volume(opened);
  FlushFileBuffers(volume.get());
  if (!control(volume.get(), FSCTL_LOCK_VOLUME) || !control(volume.get(), FSCTL_DISMOUNT_VOLUME)) {
    const DWORD error = GetLastError();
    return EjectOutcome{statusOfError(error), {}, false, {}, {}, systemText(error)};
  }
  locks.push_back(std::move(volume));
  return std::nullopt;
}

std::wstring wide(std::string_view ascii) {
  return std::wstring(ascii.begin(), ascii.end());
}

using EjectRequest = CONFIGRET(WINAPI*)(DEVINST, PPNP_VETO_TYPE, LPWSTR, ULONG, ULONG);

// The configuration manager's safe-removal request, when this system has one.
EjectRequest ejectRequest() {
  const HMODULE manager = GetModuleHandleW(L"cfgmgr32.dll");
  if (manager == nullptr) {
    return nullptr;
  }
  // The request's type is the one cfgmgr32.h declares; GetProcAddress knows only FARPROC.
  return reinterpret_cast<EjectRequest>(
      reinterpret_cast<void (*)()>(GetProcAddress(manager, "CM_Request_Device_EjectW")));
}

bool startsWithUsb(const std::string& id) {
  constexpr std::string_view prefix = "USB\\";
  return id.size() > prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), id.begin(), [](char a, char b) {
           return std::toupper(static_cast<unsigned char>(b)) == a;
         });
}

class ConfigManagerCardEjector : public CardEjector {
 public:
  EjectOutcome ejectDeviceCard(std::string_view instanceId) override {
    const std::vector<std::filesystem::path> paths =
        cardVolumePaths(instanceId, presentDisks(), presentVolumes());
    const EjectRequest request = ejectRequest();
    if (request == nullptr) {
      return {EjectStatus::notSupported,
              {},
              false,
              {},
              {},
              "The system has no safe-removal request for devices.",
              paths};
    }
    std::vector<Handle> locks;
    for (const std::filesystem::path& path : paths) {
      if (std::optional<EjectOutcome> refused = lockVolume(path, locks)) {
        refused->cardFolders = paths;
        return *refused;
      }
    }
    DEVINST device = 0;
    std::wstring id = wide(instanceId);
    const CONFIGRET located = CM_Locate_DevNodeW(&device, id.data(), CM_LOCATE_DEVNODE_NORMAL);
    if (located != CR_SUCCESS) {
      return {EjectStatus::noCard,
              {},
              false,
              {},
              {},
              "The system has no device by the camera's ID to remove (code " +
                  std::to_string(static_cast<unsigned>(located)) + ").",
              paths};
    }
    PNP_VETO_TYPE veto = PNP_VetoTypeUnknown;
    std::array<wchar_t, MAX_PATH> vetoName{};
    const CONFIGRET result =
        request(device, &veto, vetoName.data(), static_cast<ULONG>(vetoName.size()), 0);
    if (result == CR_SUCCESS && veto == PNP_VetoTypeUnknown) {
      return {EjectStatus::ejected, paths, true, {}, {}, {}, paths};
    }
    EjectOutcome outcome;
    outcome.cardFolders = paths;
    outcome.status = result == CR_ACCESS_DENIED ? EjectStatus::notPermitted
                                                : ejectStatusOfVeto(static_cast<int>(veto));
    const std::string named = utf8Text(vetoName.data());
    if (outcome.status == EjectStatus::busy && !named.empty()) {
      outcome.holders.push_back(named);
    } else {
      outcome.detail = named.empty() ? "The system refused the removal (code " +
                                           std::to_string(static_cast<unsigned>(result)) + ")."
                                     : named;
    }
    return outcome;
  }

  // The USB device above the disk that holds `path`.
  EjectOutcome ejectCardHolding(const std::filesystem::path& path) override {
    std::array<wchar_t, MAX_PATH + 1> root{};
    if (GetVolumePathNameW(path.wstring().c_str(), root.data(), static_cast<DWORD>(root.size())) ==
        FALSE) {
      return {EjectStatus::noCard, {}, false, {}, {}, systemText(GetLastError())};
    }
    const std::optional<std::wstring> volume = volumeDevice(root.data());
    const std::vector<DiskFacts> disks = presentDisks();
    for (const VolumeFacts& facts : presentVolumes()) {
      const bool holds = std::any_of(
          facts.mountPaths.begin(), facts.mountPaths.end(),
          [&](const std::filesystem::path& mount) { return volumeDevice(mount) == volume; });
      if (!volume || !holds) {
        continue;
      }
      for (const DiskFacts& disk : disks) {
        if (std::find(facts.diskNumbers.begin(), facts.diskNumbers.end(), disk.diskNumber) ==
            facts.diskNumbers.end()) {
          continue;
        }
        const auto usb =
            std::find_if(disk.ancestorIds.begin(), disk.ancestorIds.end(), startsWithUsb);
        if (usb == disk.ancestorIds.end()) {
          return {EjectStatus::notRemovable, {}, false, {}, {}, {}};
        }
        return ejectDeviceCard(*usb);
      }
    }
    return {EjectStatus::noCard, {}, false, {}, {}, {}};
  }
};

}  // namespace

std::unique_ptr<CardEjector> systemCardEjector() {
  return std::make_unique<ConfigManagerCardEjector>();
}

}  // namespace kestro
