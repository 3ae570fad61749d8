#!/usr/bin/env bash
# Measures what watching the camera costs: one look at the device tree (a typical tree, one of
# 10,000 entries and this machine's own), then the CPU time of the open window, idle for a minute
# with the camera and its card simulated on a bus of 30 other devices, scaled to an hour. Builds
# in Release (build-bench, or the build folder given), runs under Xvfb in a private mount
# namespace (needs root). It prints figures and never fails on a time.
#
#   scripts/bench-camera.sh [--seconds N] [--build-dir DIR]
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=60
build="build-bench"
while (($# > 0)); do
  case "$1" in
    --seconds) seconds=$2; shift 2 ;;
    --build-dir) build=$2; shift 2 ;;
    *) echo "usage: $0 [--seconds N] [--build-dir DIR]" >&2; exit 2 ;;
  esac
done
if ((EUID != 0)); then
  echo "The simulated camera needs a private mount namespace, which needs root." >&2
  exit 1
fi
# A build folder given here keeps its own build type and gains the benchmark, as in
# bench-startup.sh; a new one is made like the benchmark's own folder, a Release build.
if [[ -f "$build/CMakeCache.txt" ]]; then
  cmake -S . -B "$build" -DKESTRO_BENCH=ON >/dev/null
else
  cmake --preset build-bench -B "$build" >/dev/null
fi
cmake --build "$build" -j "$(nproc)" --target kestro-config camera_watch_cost
bench=$PWD/$build/bench/camera_watch_cost
program=$PWD/$build/src/gui/kestro-config

"$bench" look

# shellcheck source-path=SCRIPTDIR source=lib/simulated_camera.sh
source scripts/lib/simulated_camera.sh
# shellcheck source-path=SCRIPTDIR source=lib/xvfb.sh
source scripts/lib/xvfb.sh
card=$(mktemp -d /tmp/kestro-card.XXXXXX)
trap 'rmdir "$card"' EXIT
# shellcheck disable=SC2016 # the inner script expands its own arguments
(exec_with_simulated_usb_bus --camera --card "$card" "${xvfb_run[@]}" bash -c '
  mount -o remount,size=1m /sys/bus
  for i in $(seq 2 31); do
    mkdir -p "/sys/bus/usb/devices/1-$i/1-$i:1.0"
    echo 046d >"/sys/bus/usb/devices/1-$i/idVendor"
    echo c077 >"/sys/bus/usb/devices/1-$i/idProduct"
  done
  exec "$1" idle "$2" "$3"
' bash "$bench" "$program" "$seconds")
