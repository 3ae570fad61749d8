#!/usr/bin/env bash
# Runs kestro-config as if the camera were plugged in, on a machine without one.
#
# The tool looks for the camera among the USB devices in /sys/bus/usb/devices. This script gives
# the tool a private mount namespace in which a small tmpfs over /sys/bus holds one USB device
# with the camera's vendor and product IDs; the rest of the system is untouched and the namespace
# goes away with the tool. It needs root (or CAP_SYS_ADMIN) for the mount.
#
#   scripts/simulate-camera.sh [path/to/kestro-config]
set -euo pipefail

program="${1:-$(dirname "$0")/../build-app/src/gui/kestro-config}"
if [[ ! -x "$program" ]]; then
  echo "No program at $program: build it first with scripts/run.sh, or name it." >&2
  exit 1
fi
if ((EUID != 0)); then
  echo "Simulating the camera needs a private mount, which needs root." >&2
  exit 1
fi

exec unshare --mount --propagation private -- bash -c '
  set -euo pipefail
  mount -t tmpfs -o size=64k,mode=0755 kestro-sim /sys/bus
  device=/sys/bus/usb/devices/1-1
  mkdir -p "$device"
  echo 0603 >"$device/idVendor"
  echo 8611 >"$device/idProduct"
  exec "$0"
' "$(realpath "$program")"
