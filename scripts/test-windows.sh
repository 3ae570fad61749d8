#!/usr/bin/env bash
# The Windows stage of CI: builds the Windows program and its packages (scripts/build-windows.sh),
# runs the core, page and app unit tests under wine, drives the program under wine in Xvfb
# (window, five tabs, About, message boxes, Load and Generate with a simulated camera, with
# screenshots in build-windows/screenshots), then installs it silently from the installer,
# starts the installed program and uninstalls it.
#
# Needs 64-bit wine only. A cold run builds the cached dependencies first (see
# build-windows-deps.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh --windows-test
# The whole stage runs on one virtual display: wine's desktop process stays with the display it
# started on, and every wine program of the stage shares it.
if [[ -z ${KESTRO_WINDOWS_DISPLAY:-} ]]; then
  # shellcheck source-path=SCRIPTDIR source=lib/xvfb.sh
  source scripts/lib/xvfb.sh
  KESTRO_WINDOWS_DISPLAY=1 exec "${xvfb_run[@]}" bash "$PWD/scripts/test-windows.sh" "$@"
fi
started=$SECONDS
KESTRO_WERROR=ON bash scripts/build-windows.sh
jobs=${KESTRO_JOBS:-$(nproc)}
cmake --build build-windows -j "$jobs"

# A private wine prefix, set up once before anything runs in it: the first program started
# would otherwise set it up itself, and its background services would hold ctest's output open.
export KESTRO_WINEPREFIX=$PWD/build-windows/wine
# shellcheck source-path=SCRIPTDIR source=lib/wine_env.sh
source scripts/lib/wine_env.sh
# The registry files are written when the wine server ends; they show the prefix is complete.
if [[ ! -f $WINEPREFIX/system.reg ]]; then
  scripts/wine-run.sh wineboot --init >/dev/null 2>&1
  wineserver --wait
fi
if [[ ! -f $WINEPREFIX/system.reg ]]; then
  echo "wine could not set up its prefix in $WINEPREFIX." >&2
  exit 1
fi
# One server for the whole stage, its services started here (it fails harmlessly when one is
# running already).
wineserver --persistent=300 || true
trap 'wineserver --kill 2>/dev/null || true' EXIT
scripts/wine-run.sh wineboot >/dev/null 2>&1

# Now and then wine ends a test program within milliseconds, before it prints a line, and calls
# that a failure (seen once in some six hundred starts); a test that fails is therefore run once
# more, and only a second failure fails the stage. A test that really fails, fails both times.
ctest --test-dir build-windows --output-on-failure -j "$jobs" --repeat until-pass:2

probe=$PWD/build-windows/tests/windows/window_probe.exe
screenshots=$PWD/build-windows/screenshots
rm -rf "$screenshots"
KESTRO_WINDOW_PROBE=$probe KESTRO_SCREENSHOTS=$screenshots \
  KESTRO_WINDOWS_PROGRAM=$PWD/dist/kestro-config.exe \
  python3 tests/windows/wine_gui_test.py

# The installer, silently, as an administrator would roll it out; then the uninstaller.
installed='C:\Program Files\kestro-config'
installed_unix=$(scripts/wine-run.sh winepath -u "$installed" 2>/dev/null)
setup=$(ls dist/kestro-config-*-win64-setup.exe)
scripts/wine-run.sh "$setup" /S
for file in kestro-config.exe Uninstall.exe; do
  [[ -f $installed_unix/$file ]] || { echo "The installer did not put $file in place." >&2; exit 1; }
done
menu=$(scripts/wine-run.sh winepath -u 'C:\ProgramData\Microsoft\Windows\Start Menu\Programs' \
  2>/dev/null)
menu="$menu/KESTRO-HD Configuration Tool"
[[ -f "$menu/KESTRO-HD Configuration Tool.lnk" && -f "$menu/Uninstall.lnk" ]] ||
  { echo "The installer made no Start menu shortcut." >&2; exit 1; }
KESTRO_WINDOW_PROBE=$probe KESTRO_SCREENSHOTS=$screenshots/installed \
  KESTRO_WINDOWS_PROGRAM="$installed\\kestro-config.exe" \
  python3 tests/windows/wine_gui_test.py MainWindow.test_five_tabs_each_showing_its_page
# The uninstaller copies itself away and runs from there; wait for it to finish.
scripts/wine-run.sh "$installed\\Uninstall.exe" /S
for _ in $(seq 60); do
  [[ -e $installed_unix/kestro-config.exe ]] || break
  sleep 1
done
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\kestro-config'
if [[ -e $installed_unix/kestro-config.exe || -e $menu ]] ||
  scripts/wine-run.sh reg query "$uninstall_key" >/dev/null 2>&1; then
  echo "The uninstaller left the program or its shortcut behind." >&2
  exit 1
fi
echo "Windows stage passed in $((SECONDS - started)) s"
