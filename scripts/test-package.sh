#!/usr/bin/env bash
# The packaging check: builds the .deb, checks it with lintian and the desktop's own validators,
# installs it with apt, starts the installed tool from its menu entry under Xvfb, asks it for its
# version and reads its manual page, then purges the package and shows that nothing of it is left.
#
# It installs into this machine, so it runs as root (or through sudo): CI machines are throwaway.
# A developer who does not want that sets KESTRO_SKIP_PACKAGE_CHECK=1.
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ "${KESTRO_SKIP_PACKAGE_CHECK:-}" == 1 ]]; then
  echo "Packaging check skipped (KESTRO_SKIP_PACKAGE_CHECK=1)."
  exit 0
fi

package=kestro-config
sudo=()
if ((EUID != 0)); then
  sudo=(sudo)
fi
apt=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -y -q -o DPkg::Lock::Timeout=600)

step() { printf '\n== %s\n' "$*"; }
fail() {
  echo "FAILED: $*" >&2
  exit 1
}
installed() { [[ "$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null)" == "install ok installed" ]]; }

KESTRO_WERROR=ON bash scripts/package-deb.sh
debs=(dist/"$package"_*_amd64.deb)
deb=${debs[0]}
version=$(dpkg-deb -f "$deb" Version)
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"

step "lintian $deb"
# Info tags and overridden tags are shown too, so that the log holds the whole verdict.
report=$(lintian --fail-on error,warning --display-info --show-overrides "$deb" 2>&1) ||
  fail "$report"
grep -v "root privileges" <<<"$report" || true
echo "no error or warning"

step "desktop-file-validate"
report=$(desktop-file-validate "$unpacked/usr/share/applications/$package.desktop" 2>&1) ||
  fail "$report"
[[ -z "$report" ]] || fail "$report"
echo "no error, warning or hint"

step "appstreamcli validate --no-net"
appstreamcli validate --no-net --strict --pedantic --explain "$unpacked"/usr/share/metainfo/*.xml

step "translations"
read -ra languages <<<"$(grep -v '^#' po/LINGUAS | tr '\n' ' ')"
for language in "${languages[@]}"; do
  [[ -f "$unpacked/usr/share/locale/$language/LC_MESSAGES/$package.mo" ]] ||
    fail "no $language catalogue"
done
grep -q '^Name\[de\]=' "$unpacked/usr/share/applications/$package.desktop" ||
  fail "the desktop entry has no German name"
dpkg-deb --field "$deb" Recommends | grep -q fonts-noto-cjk || fail "fonts-noto-cjk not recommended"
echo "every catalogue in /usr/share/locale, the desktop entry translated, CJK fonts recommended"

step "manual pages"
for page in "$unpacked"/usr/share/man/man1/*.1.gz; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
  [[ -z "$warnings" ]] || fail "$(basename "$page"): $warnings"
  echo "$(basename "$page"): no groff warning"
done

step "icons"
icons=$unpacked/usr/share/icons/hicolor
[[ -f "$icons/scalable/apps/$package.svg" ]] || fail "no scalable icon"
for size in 16 24 32 48 64 128 256; do
  png=$icons/${size}x${size}/apps/$package.png
  [[ -f "$png" ]] || fail "no $size px icon"
  actual=$(identify -format '%wx%h' "$png")
  [[ "$actual" == "${size}x${size}" ]] || fail "$png is $actual"
done
echo "scalable SVG, and PNGs of 16 to 256 px each in the folder of its size"

step "apt-get install ./$deb"
if installed; then
  "${apt[@]}" purge "$package" >/dev/null
fi
# Which of the package's paths the system had already (shared folders such as /usr/share/man),
# so that after the purge anything left of the package can be told from what was there before.
mapfile -t paths < <(dpkg-deb --fsys-tarfile "$deb" | tar -t | sed -e 's|^\./|/|' -e 's|/$||' |
  grep -v '^/*$')
declare -A before=()
for path in "${paths[@]}"; do
  if [[ -e "$path" ]]; then
    before[$path]=1
  fi
done
"${apt[@]}" install "./$deb"
installed || fail "$package is not installed"
mapfile -t owned < <(dpkg -L "$package")
for path in "${owned[@]}"; do
  [[ -e "$path" ]] || fail "dpkg lists $path, which is not there"
done
echo "all ${#owned[@]} paths that dpkg lists for $package are in place"

step "$package --version and --help, without a display"
answer=$(env -u DISPLAY -u WAYLAND_DISPLAY "$package" --version)
echo "$answer"
[[ "$answer" == "$package $version" ]] || fail "--version says \"$answer\", the package $version"
help=$(env -u DISPLAY -u WAYLAND_DISPLAY "$package" --help)
grep -q -- "--version" <<<"$help" || fail "--help says: $help"

step "man $package"
man_text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -P cat "$package")
grep -q "kestro-config - edit the settings file" <<<"$man_text" || fail "man $package: $man_text"
sed -n '1,8p' <<<"$man_text"

step "start $package from its menu entry under Xvfb"
screenshot=build-package/installed-window.png
# shellcheck source-path=SCRIPTDIR source=lib/xvfb.sh
source scripts/lib/xvfb.sh
# shellcheck disable=SC2016 # the inner script expands its own arguments
"${xvfb_run[@]}" bash -euo pipefail -c '
  gtk-launch "$1"
  window=$(timeout 30 xdotool search --sync --onlyvisible --name "^KESTRO-HD Configuration Tool")
  pid=$(xdotool getwindowpid "$window")
  program=$(readlink "/proc/$pid/exe")
  echo "window $window \"$(xdotool getwindowname "$window")\" of process $pid, $program"
  [[ "$program" == "/usr/bin/$1" ]]
  import -window "$window" "$2"
  kill "$pid"
  timeout 10 tail --pid="$pid" -f /dev/null
' launch "$package" "$screenshot" || fail "the installed $package did not show its window"
echo "screenshot: $screenshot"

step "apt-get purge $package"
"${apt[@]}" purge "$package"
! installed || fail "$package is still installed"
left=()
for path in "${paths[@]}"; do
  if [[ -e "$path" && -z "${before[$path]:-}" ]]; then
    left+=("$path")
  fi
done
((${#left[@]} == 0)) || fail "left behind: ${left[*]}"
echo "nothing left: none of the package's ${#paths[@]} paths remains but the ${#before[@]} the system had before"
