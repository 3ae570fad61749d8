#!/usr/bin/env bash
# Runs a Windows program under 64-bit wine with the project's wine settings (lib/wine_env.sh:
# its own prefix, quietly). CMake uses it as the emulator for the cross-built tests.
#
#   scripts/wine-run.sh PROGRAM.exe [arguments...]
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=lib/wine_env.sh
source "$(dirname "$0")/lib/wine_env.sh"
# Debian's wine wrapper picks the 32-bit loader for some programs; the tests are 64-bit.
if [[ -x /usr/lib/wine/wine64 ]]; then
  exec /usr/lib/wine/wine64 "$@"
fi
exec wine64 "$@"
