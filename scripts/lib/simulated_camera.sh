# shellcheck shell=bash
# The camera, simulated on a machine without one. The tool looks for the camera among the USB
# devices in /sys/bus/usb/devices; exec_with_simulated_usb_bus gives a command a private mount
# namespace in which a small tmpfs over /sys/bus holds those devices. The rest of the system is
# untouched and the namespace goes away with the command. The mount needs root (or
# CAP_SYS_ADMIN). Source this file.

simulated_camera_helper=$(realpath "${BASH_SOURCE[0]}")

# Puts one USB device with the camera's vendor and product IDs on the simulated bus.
plug_simulated_camera() {
  local device=/sys/bus/usb/devices/1-1
  mkdir -p "$device"
  echo 0603 >"$device/idVendor"
  echo 8611 >"$device/idProduct"
}

# Gives the simulated camera a card reader whose card is the file system mounted at MOUNT_POINT:
# a block device below the camera's folder, with the mount's device numbers, as the kernel shows
# a USB mass-storage device.
plug_simulated_card() {
  local disk=/sys/bus/usb/devices/1-1/1-1:1.0/host0/target0:0:0/0:0:0:0/block/sdk
  mkdir -p "$disk"
  mountpoint --fs-devno "$1" >"$disk/dev"
}

# exec_with_simulated_usb_bus [--camera [--card FOLDER]] COMMAND [ARGUMENT...]
# Replaces the shell with COMMAND on a simulated bus that is empty, or holds the camera with
# --camera; with --card, a small tmpfs mounted over the existing FOLDER is the camera's card.
# Whatever COMMAND writes under /sys/bus plugs and unplugs devices.
exec_with_simulated_usb_bus() {
  local camera=no card=
  if [[ $1 == --camera ]]; then
    camera=yes
    shift
    if [[ $1 == --card ]]; then
      card=$2
      shift 2
    fi
  fi
  # shellcheck disable=SC2016 # the inner script expands its own arguments
  exec unshare --mount --propagation private -- bash -c '
    set -euo pipefail
    source "$1"
    mount -t tmpfs -o size=64k,mode=0755 kestro-sim /sys/bus
    if [[ $2 == yes ]]; then
      plug_simulated_camera
    fi
    if [[ -n $3 ]]; then
      mount -t tmpfs -o size=1m kestro-card "$3"
      plug_simulated_card "$3"
    fi
    shift 3
    exec "$@"
  ' bash "$simulated_camera_helper" "$camera" "$card" "$@"
}
