#!/usr/bin/env bash
# Runs a Windows program under 64-bit wine in the project's own wine prefix, quietly: no debug
# chatter, and no offer to install Mono or Gecko (the program needs neither). CMake uses it as
# the emulator for the cross-built tests.
#
#   scripts/wine-run.sh PROGRAM.exe [arguments...]
#
# KESTRO_WINEPREFIX names the prefix (default: build-windows/wine in the clone).
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
export WINEPREFIX=${KESTRO_WINEPREFIX:-$repo/build-windows/wine}
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
# Debian's wine wrapper picks the 32-bit loader for some programs; the tests are 64-bit.
if [[ -x /usr/lib/wine/wine64 ]]; then
  exec /usr/lib/wine/wine64 "$@"
fi
exec wine64 "$@"
