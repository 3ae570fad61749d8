#!/usr/bin/env bash
# Ejects a card through a real UDisks: udisksd and systemd-udevd started for the test on a
# private system bus, in a private mount namespace, over a loop device holding a small file
# system. Needs root (loop devices, mounts) and the udisks2 and udev packages; skips otherwise.
#
#   run_eject_test.sh PROGRAM [unittest arguments...]
set -euo pipefail

program=$(realpath "$1")
shift
cd "$(dirname "$0")"

if ((EUID != 0)); then
  echo "SKIP: loop devices and a private mount namespace need root."
  exit 77
fi
for needed in /usr/libexec/udisks2/udisksd /lib/systemd/systemd-udevd udisksctl losetup \
  dbus-daemon mkfs.ext4 debugfs; do
  if ! command -v "$needed" >/dev/null; then
    echo "SKIP: $needed is not installed (scripts/deps.sh --test installs it)."
    exit 77
  fi
done

export KESTRO_SETTINGS_PROGRAM="$program"
# Mounts and unmounts that UDisks makes in this namespace reach the tool's own namespaces, which
# are its slaves; nothing reaches the rest of the system.
exec unshare --mount --propagation private -- bash -c '
  mount --make-rshared /
  exec /usr/bin/python3 -m unittest -v "$@"
' bash "${@:-udisks_eject_test}"
