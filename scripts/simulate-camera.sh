#!/usr/bin/env bash
# Runs kestro-config as if the camera were plugged in, on a machine without one.
#
# The tool looks for the camera among the USB devices in /sys/bus/usb/devices. This script gives
# the tool a private mount namespace in which a small tmpfs over /sys/bus holds one USB device
# with the camera's vendor and product IDs (see lib/simulated_camera.sh); the rest of the system
# is untouched and the namespace goes away with the tool. It needs root (or CAP_SYS_ADMIN) for
# the mount. With --card, the camera has a card too: a small empty file system, mounted in a new
# folder under /tmp whose name the script prints, for Load and Generate to find.
#
#   scripts/simulate-camera.sh [--card] [path/to/kestro-config]
set -euo pipefail

card_options=()
if [[ ${1:-} == --card ]]; then
  shift
  card=$(mktemp -d /tmp/kestro-card.XXXXXX)
  echo "The camera's card is mounted at $card (in the tool's own view of the system only)."
  card_options=(--card "$card")
fi
program="${1:-$(dirname "$0")/../build-app/src/gui/kestro-config}"
if [[ ! -x "$program" ]]; then
  echo "No program at $program: build it first with scripts/run.sh, or name it." >&2
  exit 1
fi
if ((EUID != 0)); then
  echo "Simulating the camera needs a private mount, which needs root." >&2
  exit 1
fi

# shellcheck source-path=SCRIPTDIR source=lib/simulated_camera.sh
source "$(dirname "$0")/lib/simulated_camera.sh"
exec_with_simulated_usb_bus --camera "${card_options[@]}" "$(realpath "$program")"
