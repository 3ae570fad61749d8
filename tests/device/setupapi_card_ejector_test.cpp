// The Windows ejector on the system it runs on. Under wine, where the Windows stage runs these
// tests, the camera is a key under the registry's USB enumerator, as wine keeps its devices, and
// the configuration manager has no safe-removal request: the eject is refused in the user's
// words, the program goes on, and nothing on the card is touched.

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "device/camera_detection.h"
#include "device/camera_ids.h"
#include "device/card_ejector.h"
#include "device/device_enumeration.h"
#include "support/temp_folder.h"

namespace kestro {
namespace {

constexpr wchar_t cameraKey[] =
    L"System\\CurrentControlSet\\Enum\\USB\\VID_0603&PID_8611\\5&1a2b3c4d&0&2";

// The camera plugged in while it lives, as a device key with a class and a hardware ID.
class SimulatedCamera {
 public:
  SimulatedCamera() {
    HKEY key = nullptr;
    plugged_ = RegCreateKeyExW(HKEY_LOCAL_MACHINE, cameraKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                               &key, nullptr) == ERROR_SUCCESS;
    if (!plugged_) {
      return;
    }
    // Without a device class SetupAPI leaves the device out of its list of all classes.
    const std::wstring classGuid = L"{36fc9e60-c465-11cf-8056-444553540000}";
    const std::wstring hardwareIds = std::wstring(L"USB\\VID_0603&PID_8611") + L'\0' + L'\0';
    plugged_ = setValue(key, L"ClassGUID", REG_SZ, classGuid + L'\0') &&
               setValue(key, L"HardwareID", REG_MULTI_SZ, hardwareIds);
    RegCloseKey(key);
  }
  ~SimulatedCamera() { RegDeleteTreeW(HKEY_LOCAL_MACHINE, cameraKey); }
  SimulatedCamera(const SimulatedCamera&) = delete;
  SimulatedCamera& operator=(const SimulatedCamera&) = delete;

  bool plugged() const { return plugged_; }

 private:
  static bool setValue(HKEY key, const wchar_t* name, DWORD type, const std::wstring& data) {
    return RegSetValueExW(key, name, 0, type, reinterpret_cast<const BYTE*>(data.data()),
                          static_cast<DWORD>(data.size() * sizeof(wchar_t))) == ERROR_SUCCESS;
  }

  bool plugged_ = false;
};

bool systemCanRequestRemoval() {
  const HMODULE manager = GetModuleHandleW(L"cfgmgr32.dll");
  return manager != nullptr && GetProcAddress(manager, "CM_Request_Device_EjectW") != nullptr;
}

TEST(SetupApiCardEjector, TheCamerasCardIsRefusedInWordsWhereTheSystemCannotRemoveIt) {
  const SimulatedCamera camera;
  ASSERT_TRUE(camera.plugged());
  const std::unique_ptr<DeviceEnumeration> devices = systemDeviceEnumeration();
  const CameraSearch search = searchCamera(*devices, cameraPid, cameraVid);
  ASSERT_EQ(search.outcome, CameraSearch::Outcome::found);

  const EjectOutcome outcome = systemCardEjector()->ejectDeviceCard(search.cameraId);
  if (!systemCanRequestRemoval()) {
    // wine's setupapi.dll has a request that answers success and does nothing: it is not used.
    EXPECT_EQ(outcome.status, EjectStatus::notSupported);
    EXPECT_EQ(ejectMessage(outcome),
              "This system cannot eject the card.\n"
              "The system has no safe-removal request for devices.");
  } else {
    // A key in the registry is no device that the configuration manager can remove.
    EXPECT_NE(outcome.status, EjectStatus::ejected) << ejectMessage(outcome);
  }
  EXPECT_TRUE(outcome.unmounted.empty());
  EXPECT_FALSE(outcome.poweredOff);
}

// A file on one of the computer's own drives, or on none, is no card: it is said, and the file
// stays as it was.
TEST(SetupApiCardEjector, AFileOnNoCardIsLeftAlone) {
  const test::TempFolder folder;
  const std::filesystem::path file = folder / "DIRUVAVER.bin";
  test::writeBytes(file, test::pattern(380));

  const std::unique_ptr<CardEjector> ejector = systemCardEjector();
  const EjectOutcome onDrive = ejector->ejectCardHolding(file);
  EXPECT_TRUE(onDrive.status == EjectStatus::noCard || onDrive.status == EjectStatus::notRemovable)
      << ejectMessage(onDrive);
  EXPECT_EQ(test::readBytes(file), test::pattern(380));

  const EjectOutcome nowhere = ejector->ejectCardHolding("Q:\\no such drive\\DIRUVAVER.bin");
  EXPECT_EQ(nowhere.status, EjectStatus::noCard);
  EXPECT_EQ(ejectMessage(nowhere).rfind("There is no card to eject.\n", 0), 0u)
      << ejectMessage(nowhere);
}

}  // namespace
}  // namespace kestro
