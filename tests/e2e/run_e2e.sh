#!/usr/bin/env bash
# Runs the end-to-end tests against the built program, as a user would run it: a real X server
# (Xvfb), a session bus with the accessibility bus, and a private mount namespace whose /sys/bus
# is a small tmpfs, so the tests can plug and unplug a simulated camera.
#
#   run_e2e.sh PROGRAM [unittest arguments...]
set -euo pipefail

program=$(realpath "$1")
shift
if (($# == 0)); then
  set -- e2e_test window_and_terminal_test camera_test
fi
cd "$(dirname "$0")"

if ((EUID != 0)); then
  echo "SKIP: the simulated camera needs a private mount namespace, which needs root."
  exit 77
fi

# shellcheck source-path=SCRIPTDIR source=../../scripts/lib/simulated_camera.sh
source ../../scripts/lib/simulated_camera.sh
# shellcheck source-path=SCRIPTDIR source=../../scripts/lib/xvfb.sh
source ../../scripts/lib/xvfb.sh
export KESTRO_PROGRAM="$program"
# shellcheck disable=SC2016 # the inner script expands its own arguments
exec_with_simulated_usb_bus "${xvfb_run[@]}" dbus-run-session -- bash -c '
  /usr/libexec/at-spi-bus-launcher --launch-immediately &
  bus=$!
  trap "kill $bus 2>/dev/null" EXIT
  /usr/bin/python3 -m unittest -v "$@"
' bash "$@"
