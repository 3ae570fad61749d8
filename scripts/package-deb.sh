#!/usr/bin/env bash
# Builds the Debian package from a Release build and leaves it in dist/:
# dist/kestro-config_<version>_amd64.deb, with every program, its menu entry, icons, AppStream
# metadata and manual pages. KESTRO_WERROR=ON makes warnings errors, as the packaging check does.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh

build="build-package"
# Built the way Debian builds its own packages: with the distribution's hardening flags, and with
# the dates inside the package taken from the last commit, so that a rebuild gives the same files.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
SOURCE_DATE_EPOCH="$(git log -1 --format=%ct 2>/dev/null || date +%s)"
export SOURCE_DATE_EPOCH

cmake --preset "$build" \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
  -DKESTRO_WERROR="${KESTRO_WERROR:-OFF}" >/dev/null
cmake --build "$build" -j "$(nproc)"

rm -f "$build"/*.deb dist/kestro-config_*.deb
(cd "$build" && cpack -G DEB)
mkdir -p dist
cp "$build"/kestro-config_*.deb dist/
ls dist/kestro-config_*.deb
