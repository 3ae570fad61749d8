# shellcheck shell=bash
# The wine settings of every Windows program the project runs: the project's own prefix, no
# debug chatter, and no offer to install Mono or Gecko (the program needs neither). A setting
# already in the environment is kept. KESTRO_WINEPREFIX names the prefix (default:
# build-windows/wine in the clone). Source this file.
wine_default_prefix=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/build-windows/wine
export WINEPREFIX=${KESTRO_WINEPREFIX:-$wine_default_prefix}
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
