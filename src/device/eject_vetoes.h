#pragma once

#include "device/card_ejector.h"

namespace kestro {

// Windows' reasons for refusing a device's removal (PNP_VETO_TYPE, cfgmgr32.h), by number.
enum class RemovalVeto : int {
  unknown = 0,
  legacyDevice = 1,
  pendingClose = 2,
  windowsApp = 3,
  windowsService = 4,
  outstandingOpen = 5,
  device = 6,
  driver = 7,
  illegalDeviceRequest = 8,
  insufficientPower = 9,
  nonDisableable = 10,
  legacyDriver = 11,
  insufficientRights = 12,
  alreadyRemoved = 13,
};

// How a veto reads to the user. The vetoes that name what holds the device (an application, a
// service, an open handle, another device) are busy; alreadyRemoved is as good as ejected.
EjectStatus ejectStatusOfVeto(int veto);

}  // namespace kestro
