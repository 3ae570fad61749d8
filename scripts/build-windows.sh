#!/usr/bin/env bash
# Builds the Windows program on Debian 12 with the MinGW-w64 cross compiler and puts into dist/:
#   kestro-config.exe                          the program, static: no DLL needed beside it
#   kestro-settings.exe                        its terminal companion, static as well
#   kestro-config-<version>-win64-setup.exe    the installer (Start menu, uninstaller)
#   kestro-config-<version>-win64.zip          the same files, to run without installing
#
# The first run installs the Debian packages it needs and cross-builds wxWidgets and friends
# (about half an hour on two cores, cached outside the clone, see build-windows-deps.sh); later
# runs take a minute or two. The build tree is build-windows/. KESTRO_WERROR=ON makes warnings
# errors, as the Windows stage of the tests does.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh --windows
prefix=$(scripts/build-windows-deps.sh)

# kestro-settings uses two header-only libraries; the cross build is shown just those two of the
# host's headers, never the rest of /usr/include.
headers=$PWD/build-windows/header-only
rm -rf "$headers" && mkdir -p "$headers/include" "$headers/share/cmake"
cp -r /usr/include/nlohmann /usr/include/CLI "$headers/include/"
cp -r /usr/share/cmake/nlohmann_json /usr/share/cmake/CLI11 "$headers/share/cmake/"

launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
# -O2, not CMake's -O3: GCC 12 at -O3 reports overlapping copies inside std::string that are
# not there (its bug 105329), which -Werror would turn into a failed build.
cmake -S . -B build-windows -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DKESTRO_MINGW_PREFIX="$prefix;$headers" \
  -DwxWidgets_CONFIG_EXECUTABLE="$prefix/bin/wx-config" \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$PWD/scripts/wine-run.sh" \
  -DCMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE=PRE_TEST \
  -DKESTRO_GUI=ON -DKESTRO_WERROR="${KESTRO_WERROR:-OFF}" "${launcher[@]}" >/dev/null
cmake --build build-windows -j "${KESTRO_JOBS:-$(nproc)}" --target kestro-config kestro-settings
(cd build-windows && cpack -C Release >/dev/null)

rm -rf dist && mkdir dist
x86_64-w64-mingw32-strip -o dist/kestro-config.exe build-windows/src/gui/kestro-config.exe
x86_64-w64-mingw32-strip -o dist/kestro-settings.exe build-windows/src/cli/kestro-settings.exe
cp build-windows/kestro-config-*-win64-setup.exe build-windows/kestro-config-*-win64.zip dist/
ls -l dist
