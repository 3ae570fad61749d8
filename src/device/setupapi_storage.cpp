/*
 * Gathers facts about storage in two separate passes. presentDisks walks the disk interfaces,
 * opens each one for its number and climbs the device tree for the IDs above it; presentVolumes
 * walks the volume names and asks each for its disks and mount paths. The disk number is common to
 * both results, so a caller can join a volume to the devices above its disk. A disk whose number
 * cannot be read is left out, while a volume that cannot be queried stays in the list with empty
 * facts.
 */
#include "device/setupapi_storage.h"

// clang-format off
#include <windows.h>
#include <cfgmgr32.h>
#include <setupapi.h>
#include <winioctl.h>
// clang-format on

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "device/setupapi_text.h"

// The numbers that Windows gives about disks and volumes: each disk's storage device number and
// the devices it hangs from, each volume's disks and mount paths.

namespace kestro {
namespace {

// The disk device interface class, GUID_DEVINTERFACE_DISK.
constexpr GUID diskInterface = {
    0x53f56307, 0xb6bf, 0x11d0, {0x94, 0xf2, 0x00, 0xa0, 0xc9, 0x1e, 0xfb, 0x8b}};
// A disk hangs from its USB device through a few levels at most.
constexpr int mostAncestors = 16;
constexpr std::size_t mostExtents = 64;

struct DeviceInfoSetRelease {
  void operator()(HDEVINFO set) const { SetupDiDestroyDeviceInfoList(set); }
};
using DeviceInfoSet = std::unique_ptr<void, DeviceInfoSetRelease>;

struct HandleRelease {
  void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using Handle = std::unique_ptr<void, HandleRelease>;

struct VolumeSearchRelease {
  void operator()(HANDLE search) const { FindVolumeClose(search); }
};
using VolumeSearch = std::unique_ptr<void, VolumeSearchRelease>;

std::optional<std::string> deviceId(DEVINST node) {
  std::array<wchar_t, MAX_DEVICE_ID_LEN + 1> buffer{};
  if (CM_Get_Device_IDW(node, buffer.data(), static_cast<ULONG>(buffer.size()), 0) != CR_SUCCESS) {
    return std::nullopt;
  }
  return asciiText(buffer.data());
}

// The IDs run from the nearest parent upwards and leave out the node itself, so the first match a
// caller finds is the closest one. A parent whose ID cannot be read is skipped, but the climb goes
// on through it; it ends where no parent is left or at the level limit.
std::vector<std::string> ancestorsOf(DEVINST node) {
  std::vector<std::string> ids;
  DEVINST current = node;
  for (int level = 0; level < mostAncestors; ++level) {
    DEVINST parent = 0;
    if (CM_Get_Parent(&parent, current, 0) != CR_SUCCESS) {
      break;
    }
    if (std::optional<std::string> id = deviceId(parent)) {
      ids.push_back(std::move(*id));
    }
    current = parent;
  }
  return ids;
}

// Opened for no access at all: enough to ask for numbers, and no administrator needed.
Handle openForQuery(const wchar_t* path) {
  const HANDLE handle =
      CreateFileW(path, 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
  // CreateFileW reports failure as INVALID_HANDLE_VALUE; turned into null, it makes the Handle
  // test as empty and is never passed to CloseHandle.
  return Handle(handle == INVALID_HANDLE_VALUE ? nullptr : handle);
}

std::optional<std::uint32_t> diskNumberOf(const wchar_t* interfacePath) {
  const Handle disk = openForQuery(interfacePath);
  if (!disk) {
    return std::nullopt;
  }
  STORAGE_DEVICE_NUMBER number{};
  DWORD returned = 0;
  if (DeviceIoControl(disk.get(), IOCTL_STORAGE_GET_DEVICE_NUMBER, nullptr, 0, &number,
                      sizeof(number), &returned, nullptr) == FALSE) {
    return std::nullopt;
  }
  return static_cast<std::uint32_t>(number.DeviceNumber);
}

}  // namespace

std::vector<DiskFacts> presentDisks() {
  const HDEVINFO handle =
      SetupDiGetClassDevsW(&diskInterface, nullptr, nullptr, DIGCF_PRESENT | DIGCF_DEVICEINTERFACE);
  if (handle == INVALID_HANDLE_VALUE) {
    return {};
  }
  const DeviceInfoSet set(handle);
  std::vector<DiskFacts> disks;
  for (DWORD index = 0;; ++index) {
    SP_DEVICE_INTERFACE_DATA diskData{};
    diskData.cbSize = sizeof(diskData);
    if (SetupDiEnumDeviceInterfaces(handle, nullptr, &diskInterface, index, &diskData) == FALSE) {
      break;
    }
    DWORD size = 0;
    // This first call has no buffer and is expected to fail; it is made only for the size. If it
    // sets none, size stays 0 and the test below skips the interface.
    SetupDiGetDeviceInterfaceDetailW(handle, &diskData, nullptr, 0, &size, nullptr);
    if (size < sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA_W)) {
      continue;
    }
    // DWORDs, so that the detail's own DWORD is aligned.
    std::vector<DWORD> storage((size + sizeof(DWORD) - 1) / sizeof(DWORD));
    auto* detail = reinterpret_cast<SP_DEVICE_INTERFACE_DETAIL_DATA_W*>(storage.data());
    // cbSize is the size of the fixed structure, not of the buffer with the path behind it;
    // SetupAPI refuses the call with any other value.
    detail->cbSize = sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA_W);
    SP_DEVINFO_DATA device{};
    device.cbSize = sizeof(device);
    // The same call also fills in the device that owns the interface, which is the node the climb
    // to the ancestors starts from.
    if (SetupDiGetDeviceInterfaceDetailW(handle, &diskData, detail, size, nullptr, &device) ==
        FALSE) {
      continue;
    }
    if (const std::optional<std::uint32_t> number = diskNumberOf(detail->DevicePath)) {
      disks.push_back({*number, ancestorsOf(device.DevInst)});
    }
  }
  return disks;
}

namespace {

// A disk number appears once for each extent, so a volume with two extents on disk 1 gives 1
// twice.
std::vector<std::uint32_t> disksOfVolume(const std::wstring& volumeName) {
  // Without its trailing backslash the name opens the volume, not its root folder.
  std::wstring device = volumeName;
  if (!device.empty() && device.back() == L'\\') {
    device.pop_back();
  }
  const Handle volume = openForQuery(device.c_str());
  if (!volume) {
    return {};
  }
  constexpr std::size_t headerSize = offsetof(VOLUME_DISK_EXTENTS, Extents);
  // Room for the header and mostExtents extents, in 64-bit units so that the 64-bit fields are
  // aligned. With a header of 8 bytes and extents of 24, that is 1544 bytes; 1544 / 8 + 1 gives
  // 194 units, or 1552 bytes.
  std::vector<std::uint64_t> storage(
      (headerSize + mostExtents * sizeof(DISK_EXTENT)) / sizeof(std::uint64_t) + 1);
  DWORD returned = 0;
  if (DeviceIoControl(volume.get(), IOCTL_VOLUME_GET_VOLUME_DISK_EXTENTS, nullptr, 0,
                      storage.data(), static_cast<DWORD>(storage.size() * sizeof(std::uint64_t)),
                      &returned, nullptr) == FALSE) {
    return {};
  }
  const auto* bytes = reinterpret_cast<const unsigned char*>(storage.data());
  DWORD count = 0;
  std::memcpy(&count, bytes + offsetof(VOLUME_DISK_EXTENTS, NumberOfDiskExtents), sizeof(count));
  std::vector<std::uint32_t> disks;
  // The second bound keeps the copy inside the buffer whatever count says.
  for (std::size_t i = 0; i < count && i < mostExtents; ++i) {
    DISK_EXTENT extent{};
    std::memcpy(&extent, bytes + headerSize + i * sizeof(DISK_EXTENT), sizeof(extent));
    disks.push_back(static_cast<std::uint32_t>(extent.DiskNumber));
  }
  return disks;
}

// Takes the name with its trailing backslash, which this call requires, unlike the open in
// disksOfVolume.
std::vector<std::filesystem::path> mountPathsOfVolume(const std::wstring& volumeName) {
  std::vector<wchar_t> names(MAX_PATH + 1);
  DWORD needed = 0;
  if (GetVolumePathNamesForVolumeNameW(volumeName.c_str(), names.data(),
                                       static_cast<DWORD>(names.size()), &needed) == FALSE) {
    if (GetLastError() != ERROR_MORE_DATA) {
      return {};
    }
    // The call has put the length it needs, in characters, in needed. The second try can still
    // fail if a mount path was added in between, and the volume then has no paths.
    names.assign(needed + 1, L'\0');
    if (GetVolumePathNamesForVolumeNameW(volumeName.c_str(), names.data(),
                                         static_cast<DWORD>(names.size()), &needed) == FALSE) {
      return {};
    }
  }
  // One name after another, each ending in a zero, and an empty one last.
  std::vector<std::filesystem::path> paths;
  // For "E:\" and "C:\card\" the steps are 3 + 1 and 8 + 1 characters, and the empty name after
  // them ends the loop. A volume mounted nowhere starts with that empty name and gives no paths.
  for (const wchar_t* name = names.data(); *name != L'\0'; name += std::wcslen(name) + 1) {
    paths.emplace_back(std::wstring(name));
  }
  return paths;
}

}  // namespace

std::vector<VolumeFacts> presentVolumes() {
  std::array<wchar_t, MAX_PATH + 1> name{};
  const HANDLE handle = FindFirstVolumeW(name.data(), static_cast<DWORD>(name.size()));
  if (handle == INVALID_HANDLE_VALUE) {
    return {};
  }
  const VolumeSearch search(handle);
  std::vector<VolumeFacts> volumes;
  // FindFirstVolumeW has already filled in the first name, so the body runs before the next one is
  // asked for. Each name is copied first, as the search reuses the buffer.
  do {
    const std::wstring volumeName(name.data());
    volumes.push_back({disksOfVolume(volumeName), mountPathsOfVolume(volumeName)});
  } while (FindNextVolumeW(handle, name.data(), static_cast<DWORD>(name.size())) != FALSE);
  return volumes;
}

}  // namespace kestro
