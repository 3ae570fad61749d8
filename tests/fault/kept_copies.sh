#!/usr/bin/env bash
# The copies of replaced files under attack and under real faults, through kestro-settings: root
# run with another user's HOME, a folder flush that fails after the rename, a rename that fails
# with the copies' folder full, a disk with room for the save but not for the copy. Each case
# checks the exit code, what was said, the file and what the copies' folder holds.
# Usage: kept_copies.sh KESTRO_SETTINGS. Exits 77 (skipped) when it cannot make the faults here.
set -uo pipefail

program=$1

# shellcheck source-path=SCRIPTDIR source=fault_cases.sh
source "$(dirname "$0")/fault_cases.sh"
((EUID == 0)) || skip "acting as another user and making faults needs root"
command -v strace >/dev/null || skip "failing chosen system calls needs strace"
unshare -m --propagation private true 2>/dev/null || skip "unshare -m does not work here"
# LeakSanitizer cannot work under ptrace; a sanitized program still checks everything else.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0

# Any 380 bytes are a settings file; the set below changes one of them.
settings() { head -c 380 /dev/zero | tr '\0' 'S'; }
change=video1080.audio=ON
kept_note="(the file it replaced is kept as "
not_kept() { echo "$1 was saved, but the file it replaced could not be kept first: $2"; }

# The scenario that needs a private mount namespace runs this script again inside one.
if [[ ${2:-} == --no-room ]]; then
  dir=$3
  mount -t tmpfs -o size=64k tmpfs "$dir" || exit 2
  mkdir -p "$dir/state/kestro-config" && mkdir -m 0700 "$dir/state/kestro-config/replaced"
  settings >"$dir/DIRUVAVER.bin"
  # Fill the disk, then free exactly one block: room for the new file or for the copy.
  dd if=/dev/zero of="$dir/filler" bs=4096 2>/dev/null
  truncate -s -4096 "$dir/filler"
  said=$(XDG_STATE_HOME=$dir/state "$program" set "$dir/DIRUVAVER.bin" $change 2>&1 >"$dir/../out")
  rc=$?
  problems=()
  [[ $rc == 0 ]] || problems+=("exit code $rc")
  [[ $(cat "$dir/../out") == "$dir/DIRUVAVER.bin: written and verified" ]] || problems+=("said $(cat "$dir/../out")")
  [[ $said == "$(not_kept "$dir/DIRUVAVER.bin" "the disk had room for the new file but not for both")" ]] ||
    problems+=("message '$said'")
  cmp -s "$dir/DIRUVAVER.bin" <(settings) && problems+=("the file was not written")
  [[ -z $(ls -A "$dir/state/kestro-config/replaced") ]] || problems+=("a copy is left")
  if ((${#problems[@]} == 0)); then echo "ok: no room for the copy"; exit 0; fi
  printf 'FAILED: no room for the copy: %s\n' "${problems[*]}"
  exit 1
fi

user=4101
as_user() { setpriv --reuid="$user" --regid="$user" --clear-groups "$@"; }

open_work_folder "$program" kestro-settings
program=$work/kestro-settings
# save TARGET RUNNER...: runs `set` on TARGET, leaving $rc, $out and $said.
save() {
  local target=$1
  shift
  out=$("$@" "$program" set "$target" $change 2>"$work/said")
  rc=$?
  said=$(cat "$work/said")
}

# --- Root with another user's HOME ---------------------------------------------------------
# sudo -E, or a sudo that keeps HOME: root must neither write where that user points it nor
# leave folders of its own in that user's home.
secret=$work/secret
mkdir -m 0700 "$secret"
card=$work/card
mkdir "$card"
as_root_with_home() { env -u XDG_STATE_HOME HOME="$1" "${@:2}"; }
hostile_home() {
  local label=$1 plant=$2
  local home=$work/home-$label
  mkdir -p "$home"
  chown "$user:$user" "$home"
  as_user bash -c "$plant" plant "$home" "$secret"
  settings >"$card/DIRUVAVER.bin"
  problems=()
  save "$card/DIRUVAVER.bin" as_root_with_home "$home"
  [[ $rc == 0 ]] || problems+=("exit code $rc")
  [[ $out == "$card/DIRUVAVER.bin: written and verified" ]] || problems+=("said '$out'")
  [[ $said == "$(not_kept "$card/DIRUVAVER.bin" "$home belongs to another user")" ]] ||
    problems+=("message '$said'")
  [[ -z $(ls -A "$secret") ]] || problems+=("root wrote into $secret: $(ls -A "$secret")")
  [[ -z $(find "$home" -uid 0) ]] || problems+=("root left $(find "$home" -uid 0)")
  verdict "root with another user's HOME: $label" "${problems[@]}"
}
hostile_home fresh-home ':'
# shellcheck disable=SC2016 # the layout's script expands its own arguments
hostile_home linked-folder 'mkdir -p "$1/.local/state/kestro-config" &&
  ln -s "$2" "$1/.local/state/kestro-config/replaced"'
# Every name of the next few seconds, each a link to a file of the user's choosing.
# shellcheck disable=SC2016 # the layout's script expands its own arguments
hostile_home planted-names 'mkdir -p "$1/.local/state/kestro-config/replaced" && python3 -c "
import datetime, os, sys
now = datetime.datetime.now(datetime.timezone.utc)
for ms in range(5000):
    at = now + datetime.timedelta(milliseconds=ms)
    name = at.strftime(\"%Y-%m-%d_%H-%M-%S.\") + \"%03dZ_DIRUVAVER.bin\" % (at.microsecond // 1000)
    os.symlink(sys.argv[2] + \"/evil.sh\", sys.argv[1] + \"/.local/state/kestro-config/replaced/\" + name)
" "$1" "$2"'

# Afterwards that user's own saves keep their copies.
home=$work/home-fresh-home
mine=$work/mine
mkdir "$mine"
settings >"$mine/DIRUVAVER.bin"
chown -R "$user:$user" "$mine"
problems=()
save "$mine/DIRUVAVER.bin" as_user env -u XDG_STATE_HOME HOME="$home"
[[ $rc == 0 && -z $said && $out == "$mine/DIRUVAVER.bin: written and verified $kept_note$home/.local/state/kestro-config/replaced/"*")" ]] ||
  problems+=("exit code $rc, said '$out' '$said'")
[[ $(stat -c '%U %a' "$home/.local/state/kestro-config/replaced") == "#$user 700" ||
   $(stat -c '%u %a' "$home/.local/state/kestro-config/replaced") == "$user 700" ]] ||
  problems+=("the copies' folder is $(stat -c '%u %a' "$home/.local/state/kestro-config/replaced")")
verdict "the user's own save then keeps its copy" "${problems[@]}"

# --- Faults after and before the rename ------------------------------------------------------
# strace -P fails only the calls on the card's folder itself: its flush, the rename in it.
export XDG_STATE_HOME=$work/state
copies=$XDG_STATE_HOME/kestro-config/replaced
on_folder() {
  local folder=$1 calls=$2
  shift 2
  strace -f -qq -o /dev/null -P "$folder" -e trace="$calls" -e inject="$calls:error=EIO" "$@"
}

dir=$work/flush
mkdir "$dir"
settings >"$dir/DIRUVAVER.bin"
problems=()
save "$dir/DIRUVAVER.bin" on_folder "$dir" fsync
[[ $rc == 0 ]] || problems+=("exit code $rc")
[[ $said == "$dir/DIRUVAVER.bin was written, but its folder could not be flushed to disk: Input/output error." ]] ||
  problems+=("message '$said'")
copy=${out#"$dir/DIRUVAVER.bin: written and verified $kept_note"}
copy=${copy%)}
[[ $out == "$dir/DIRUVAVER.bin: written and verified $kept_note"*")" ]] && cmp -s "$copy" <(settings) ||
  problems+=("said '$out', the copy is not the old file")
cmp -s "$dir/DIRUVAVER.bin" <(settings) && problems+=("the file was not written")
verdict "a folder flush that fails after the rename is a save that happened" "${problems[@]}"

dir=$work/rename
mkdir "$dir"
settings >"$dir/DIRUVAVER.bin"
rm -rf "$copies" && mkdir -p "$(dirname "$copies")" && mkdir -m 0700 "$copies"
for i in $(seq 0 99); do touch "$copies/$(printf '2020-01-01_00-00-%02d.%03dZ_DIRUVAVER.bin' $((i % 60)) "$i")"; done
before=$(ls "$copies")
problems=()
save "$dir/DIRUVAVER.bin" on_folder "$dir" rename,renameat,renameat2
[[ $rc == 1 && -z $out ]] || problems+=("exit code $rc, said '$out'")
[[ $said == "Cannot write $dir/DIRUVAVER.bin: Input/output error. The file was not changed." ]] ||
  problems+=("message '$said'")
cmp -s "$dir/DIRUVAVER.bin" <(settings) || problems+=("the file changed")
[[ $(ls "$copies") == "$before" ]] || problems+=("the copies changed: $(comm -3 <(echo "$before") <(ls "$copies") | tr '\n' ' ')")
verdict "a failed save prunes no copy" "${problems[@]}"

mkdir -p "$work/no-room/disk"
if unshare -m --propagation private bash "$0" "$program" --no-room "$work/no-room/disk" 2>&1; then
  passed=$((passed + 1))
else
  failed=$((failed + 1))
fi

finish
