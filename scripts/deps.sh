#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need. Does nothing when they
# are all there already, so it is cheap to call before every build.
set -euo pipefail

build_packages=(cmake ninja-build g++ pkg-config libwxgtk3.2-dev libgtk-3-dev wx-common librsvg2-bin
  scdoc dpkg-dev file nlohmann-json3-dev libcli11-dev gettext)
test_packages=(libgtest-dev xvfb xauth xdotool x11-utils imagemagick librsvg2-bin python3 python3-pyatspi
  at-spi2-core dbus dbus-x11 strace util-linux fonts-dejavu-core g++-mingw-w64-x86-64-posix
  lintian desktop-file-utils appstream man-db libgtk-3-bin clang libclang-rt-14-dev orca
  speech-dispatcher fonts-noto-cjk clang-format flake8 shellcheck udisks2 udev)

# The Windows program: the cross compiler, what builds its dependencies and installer, and
# wine to test it.
windows_packages=(cmake ninja-build g++-mingw-w64-x86-64-posix libz-mingw-w64-dev dpkg-dev nsis
  wx-common librsvg2-bin imagemagick nlohmann-json3-dev libcli11-dev gettext)
windows_test_packages=(wine wine64 xvfb xauth xdotool imagemagick fonts-noto-cjk locales)

wanted=("${build_packages[@]}")
for option in "$@"; do
  case "$option" in
    --test) wanted+=("${test_packages[@]}") ;;
    --windows) wanted=("${windows_packages[@]}") ;;
    --windows-test) wanted=("${windows_packages[@]}" "${windows_test_packages[@]}") ;;
  esac
done

sudo=()
if ((EUID != 0)); then
  sudo=(sudo)
fi

# A package run that was cut off (a machine stopped during an install) leaves packages half
# configured, and apt then refuses to install anything; finish that run first.
if [[ -n "$(dpkg --audit 2>/dev/null)" ]]; then
  echo "Finishing an interrupted package run: dpkg --configure -a"
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" dpkg --configure -a
fi

missing=()
for package in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
if ((${#missing[@]} == 0)); then
  exit 0
fi

echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
  "${missing[@]}"
