/*
 * Translates the number of a Windows removal veto into an eject status by searching a table, with
 * failed as the answer for a number that has no row.
 */
#include "device/eject_vetoes.h"

#include <array>

namespace kestro {
namespace {

struct VetoStatus {
  RemovalVeto veto;
  EjectStatus status;
};

constexpr std::array<VetoStatus, 14> vetoStatuses = {{
    {RemovalVeto::unknown, EjectStatus::failed},
    {RemovalVeto::legacyDevice, EjectStatus::notSupported},
    {RemovalVeto::pendingClose, EjectStatus::busy},
    {RemovalVeto::windowsApp, EjectStatus::busy},
    {RemovalVeto::windowsService, EjectStatus::busy},
    {RemovalVeto::outstandingOpen, EjectStatus::busy},
    {RemovalVeto::device, EjectStatus::busy},
    {RemovalVeto::driver, EjectStatus::notSupported},
    {RemovalVeto::illegalDeviceRequest, EjectStatus::notSupported},
    {RemovalVeto::insufficientPower, EjectStatus::failed},
    {RemovalVeto::nonDisableable, EjectStatus::notSupported},
    {RemovalVeto::legacyDriver, EjectStatus::notSupported},
    {RemovalVeto::insufficientRights, EjectStatus::notPermitted},
    {RemovalVeto::alreadyRemoved, EjectStatus::ejected},
}};

}  // namespace

EjectStatus ejectStatusOfVeto(int veto) {
  for (const VetoStatus& entry : vetoStatuses) {
    // The row's enum value is converted to a number, not the argument to the enum, so a value
    // outside 0 to 13 simply matches nothing: 14 ends as failed, just as unknown does.
    if (static_cast<int>(entry.veto) == veto) {
      return entry.status;
    }
  }
  return EjectStatus::failed;
}

}  // namespace kestro
