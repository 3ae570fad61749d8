#!/usr/bin/env bash
# Takes pictures of the window for a person to look at: every page, the bar, the review and the
# dialogs, in English, German and Japanese, light and dark, at 1x on a 1366x768 screen and at 2x
# (GDK_SCALE=2) on a 1280x720 logical screen. With --readme it renews docs/screenshot.png instead.
#
#   scripts/screenshots.sh [--build-dir DIR] [--out DIR] [--readme]
set -euo pipefail
cd "$(dirname "$0")/.."

build=build
out=build/screenshots
readme=0
while (($# > 0)); do
  case "$1" in
    --build-dir) build=$2; shift 2 ;;
    --out) out=$2; shift 2 ;;
    --readme) readme=1; shift ;;
    *) echo "usage: $0 [--build-dir DIR] [--out DIR] [--readme]" >&2; exit 2 ;;
  esac
done

tests="$build/tests/gui/gui_tests"
[[ -x $tests ]] || { echo "build the tests first: cmake --build $build" >&2; exit 1; }

# One screen: its size and GDK_SCALE, a theme, the languages; the pictures go to a folder named
# after them.
shoot() {
  local screen=$1 scale=$2 theme=$3 filter=$4 folder=$5
  mkdir -p "$folder"
  KESTRO_SCREENS_DIR="$(realpath "$folder")" GDK_SCALE=$scale GTK_THEME=$theme TZ=UTC \
    XDG_STATE_HOME="$(mktemp -d)" \
    xvfb-run -a -s "-screen 0 ${screen}x24 -nolisten tcp" \
    "$tests" --gtest_filter="$filter" >"$folder/log.txt" 2>&1 ||
    { echo "pictures failed: see $folder/log.txt" >&2; return 1; }
}

if ((readme)); then
  folder=$(mktemp -d)
  shoot 1366x768 1 Adwaita 'ReadmeScreenshot.*' "$folder"
  cp "$folder/readme.png" docs/screenshot.png
  echo "docs/screenshot.png renewed"
  exit 0
fi

for theme in Adwaita Adwaita:dark; do
  name=${theme/Adwaita:dark/dark}
  name=${name/Adwaita/light}
  shoot 1366x768 1 "$theme" '*Screenshots.*/en:*Screenshots.*/de:*Screenshots.*/ja' "$out/$name-1x"
  shoot 2560x1440 2 "$theme" '*Screenshots.*/en:*Screenshots.*/de:*Screenshots.*/ja' "$out/$name-2x"
done
echo "pictures in $out"
