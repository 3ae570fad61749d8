#!/usr/bin/env bash
# What other users, a kill at the wrong moment and odd file names can do to a save: links planted
# in a shared folder, files that belong to someone else, temporary files left by a killed save,
# names that are not UTF-8. Each case runs the replacement helper through its probe, as the user
# it concerns, and checks the message, the exit code and what the folders hold afterwards.
# Usage: replace_hostile.sh PROBE. Exits 77 (skipped) when it cannot act as other users here.
set -uo pipefail

probe=$1

# shellcheck source-path=SCRIPTDIR source=fault_cases.sh
source "$(dirname "$0")/fault_cases.sh"
((EUID == 0)) || skip "acting as other users needs root (setpriv)"
command -v strace >/dev/null || skip "killing a save at a chosen system call needs strace"

# Users and a group that exist nowhere else; a probe run as one of them has no other group.
saver=4101
other=4102
team=4200
as() {
  local uid=$1
  shift
  setpriv --reuid="$uid" --regid="$uid" --clear-groups "$@"
}
as_member() {
  local uid=$1
  shift
  setpriv --reuid="$uid" --regid="$uid" --groups="$team" "$@"
}
# LeakSanitizer cannot work under ptrace; a sanitized probe still checks everything else.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0

open_work_folder "$probe" replace_probe
probe=$work/replace_probe
new_content=$(head -c 380 /dev/zero | tr '\0' N)

# save TARGET RUNNER...: runs the probe on TARGET through RUNNER (may be empty) and leaves its exit
# code in $rc and its stderr in $said.
save() {
  local target=$1
  shift
  said=$("$@" "$probe" "$target" 380 2>&1 >/dev/null)
  rc=$?
}

# expect WANT_RC WANT_MESSAGE: appends to $problems what differs from the last save.
expect() {
  [[ $rc == "$1" ]] || problems+=("exit code $rc, wanted $1")
  [[ $said == "$2" ]] || problems+=("message '$said', wanted '$2'")
}
holds() { # FILE CONTENT: appends a problem unless FILE holds exactly CONTENT
  [[ $(cat "$1" 2>/dev/null) == "$2" ]] || problems+=("$1 holds '$(head -c 40 "$1")'")
}
lists() { # FOLDER NAMES...: appends a problem unless FOLDER holds exactly NAMES
  local folder=$1
  shift
  local have want
  have=$(find "$folder" -mindepth 1 -maxdepth 1 -printf '%f\n' | sort | tr '\n' ' ')
  want=$(printf '%s\n' "$@" | sort | tr '\n' ' ')
  [[ $have == "$want" ]] || problems+=("$folder holds: $have")
}
owned() { # FILE OWNER:GROUP MODE
  local have
  have=$(stat -c '%u:%g %a' "$1")
  [[ $have == "$2 $3" ]] || problems+=("$1 is $have, wanted $2 $3")
}

# --- Links planted by another user -----------------------------------------------------------
# In a sticky, world-writable folder a link is followed only when the one saving or the folder's
# owner made it, as the kernel itself does when it protects such folders.
refused() { echo "Cannot write $1: it is a link that another user made in a shared folder, and such links are not followed."; }
links() {
  local label=$1 folder_owner=$2 link_owner=$3 want=$4
  local home=$work/links-$label/home shared=$work/links-$label/shared
  mkdir -p "$home" "$shared"
  chmod 1777 "$shared"
  chown "$folder_owner" "$shared"
  echo old >"$home/victim.bin"
  chown "$saver:$saver" "$home" "$home/victim.bin"
  ln -s "$home/victim.bin" "$shared/DIRUVAVER.bin"
  chown -h "$link_owner" "$shared/DIRUVAVER.bin"
  problems=()
  save "$shared/DIRUVAVER.bin" as "$saver"
  if [[ $want == refused ]]; then
    expect 1 "$(refused "$shared/DIRUVAVER.bin")"
    holds "$home/victim.bin" old
  else
    expect 0 ""
    holds "$home/victim.bin" "$new_content"
  fi
  [[ -L $shared/DIRUVAVER.bin ]] || problems+=("the link is gone")
  lists "$shared" DIRUVAVER.bin
  lists "$home" victim.bin
  verdict "link by $label: $want" "${problems[@]}"
}
links another-user 0 "$other" refused
links the-saver 0 "$saver" followed
links the-folder-owner "$other" "$other" followed

# A link of the saver's own that leads on to a planted one is refused as well.
dir=$work/links-chain
mkdir -p "$dir/shared" "$dir/home"
chmod 1777 "$dir/shared"
echo old >"$dir/home/victim.bin"
chown "$saver:$saver" "$dir/home" "$dir/home/victim.bin"
ln -s "$dir/home/victim.bin" "$dir/shared/planted.bin"
chown -h "$other" "$dir/shared/planted.bin"
ln -s planted.bin "$dir/shared/DIRUVAVER.bin"
chown -h "$saver" "$dir/shared/DIRUVAVER.bin"
problems=()
save "$dir/shared/DIRUVAVER.bin" as "$saver"
expect 1 "$(refused "$dir/shared/DIRUVAVER.bin")"
holds "$dir/home/victim.bin" old
verdict "own link leading to a planted one: refused" "${problems[@]}"

# A planted link to a folder is refused wherever it is on the way, not only as the last name;
# the saver's own is followed.
folder_links() {
  local label=$1 link_owner=$2 want=$3
  local dir=$work/folder-links-$label
  mkdir -p "$dir/shared" "$dir/home"
  chmod 1777 "$dir/shared"
  echo old >"$dir/home/victim.bin"
  chown "$saver:$saver" "$dir/home" "$dir/home/victim.bin"
  ln -s "$dir/home" "$dir/shared/cam"
  chown -h "$link_owner" "$dir/shared/cam"
  problems=()
  save "$dir/shared/cam/victim.bin" as "$saver"
  if [[ $want == refused ]]; then
    expect 1 "Cannot write $dir/shared/cam/victim.bin: $dir/shared/cam is a link that another user made in a shared folder, and such links are not followed."
    holds "$dir/home/victim.bin" old
  else
    expect 0 ""
    holds "$dir/home/victim.bin" "$new_content"
  fi
  lists "$dir/home" victim.bin
  verdict "folder link by $label: $want" "${problems[@]}"
}
folder_links another-user "$other" refused
folder_links the-saver "$saver" followed

# --- Owner, group and set-ID bits --------------------------------------------------------------
# owners LABEL RUNNER OLD_OWNER:GROUP OLD_MODE NEW_OWNER:GROUP NEW_MODE MESSAGE
owners() {
  local label=$1 runner=$2 old=$3 old_mode=$4 new=$5 new_mode=$6 message=$7
  local dir=$work/owners-$label
  mkdir -p "$dir"
  chmod 0777 "$dir"
  echo old >"$dir/DIRUVAVER.bin"
  chown "$old" "$dir/DIRUVAVER.bin"
  chmod "$old_mode" "$dir/DIRUVAVER.bin"
  problems=()
  # shellcheck disable=SC2086 # the runner is a command and its arguments
  save "$dir/DIRUVAVER.bin" $runner
  expect 0 "${message//@/$dir/DIRUVAVER.bin}"
  holds "$dir/DIRUVAVER.bin" "$new_content"
  owned "$dir/DIRUVAVER.bin" "$new" "$new_mode"
  lists "$dir" DIRUVAVER.bin
  verdict "owners: $label" "${problems[@]}"
}
owners "root keeps another user's file as it was" "" \
  "$other:$team" 6755 "$other:$team" 6755 ""
owners "a group member keeps the group and says the owner changed" "as_member $saver" \
  "$other:$team" 664 "$saver:$team" 664 "@ was saved, but it now belongs to you instead of user $other."
# Writing clears set-ID bits for a user without the right to keep them; the saved file gets
# them back.
owners "a user's own set-ID file keeps its bits" "as $saver" \
  "$saver:$saver" 6755 "$saver:$saver" 6755 ""
owners "set-ID bits never stay on a file whose owner changed" "as $saver" \
  "$other:$team" 6666 "$saver:$saver" 666 \
  "@ was saved, but it now belongs to you instead of user $other, its group is now group $saver instead of group $team and its set-user-ID and set-group-ID bits were cleared."

# --- A save killed at the wrong moment ---------------------------------------------------------
# A file size limit of 0 kills the probe (SIGXFSZ) at its first write, once the temporary file
# exists. Hiding /proc/self/fd from it takes away the file without a name, as on a file system
# that cannot make one.
killed=(bash -c 'ulimit -c 0; ulimit -f 0; exec "$@"' killed)
# shellcheck disable=SC2054 # the commas belong to strace's options
no_tmpfile=(strace -qq -o /dev/null -P /proc/self/fd -e trace=access,faccessat,faccessat2
  -e inject=access,faccessat,faccessat2:error=ENOENT)

dir=$work/killed
mkdir -p "$dir"
echo old >"$dir/DIRUVAVER.bin"
problems=()
save "$dir/DIRUVAVER.bin" "${killed[@]}"
holds "$dir/DIRUVAVER.bin" old
lists "$dir" DIRUVAVER.bin
verdict "killed with an unnamed temporary file: nothing left" "${problems[@]}"

# Without it a kill leaves a named temporary file, which the next save of that file removes;
# temporary files of other targets, of other users and of a save still running stay.
dir=$work/stale
mkdir -p "$dir"
chmod 1777 "$dir"
echo old >"$dir/DIRUVAVER.bin"
echo other >"$dir/other.bin"
touch "$dir/.DIRUVAVER.bin.tmp" "$dir/DIRUVAVER.bin~"
chown "$saver:$saver" "$dir"/*.bin "$dir"/.DIRUVAVER.bin.tmp "$dir/DIRUVAVER.bin~"
problems=()
before=$(ls -A "$dir")
save "$dir/other.bin" as "$saver" "${killed[@]}" "${no_tmpfile[@]}"
theirs_other=$(comm -13 <(echo "$before") <(ls -A "$dir"))
before=$(ls -A "$dir")
chown "$other:$other" "$dir/DIRUVAVER.bin"
save "$dir/DIRUVAVER.bin" as "$other" "${killed[@]}" "${no_tmpfile[@]}"
theirs_user=$(comm -13 <(echo "$before") <(ls -A "$dir"))
chown "$saver:$saver" "$dir/DIRUVAVER.bin"
before=$(ls -A "$dir")
save "$dir/DIRUVAVER.bin" as "$saver" "${killed[@]}" "${no_tmpfile[@]}"
live=$(comm -13 <(echo "$before") <(ls -A "$dir"))
# flock holds the lock that a running save holds on its temporary file.
before=$(ls -A "$dir")
save "$dir/DIRUVAVER.bin" as "$saver" flock "$dir/$live" "${killed[@]}" "${no_tmpfile[@]}"
stale=$(comm -13 <(echo "$before") <(ls -A "$dir"))
[[ -n $theirs_other && -n $theirs_user && -n $live && -n $stale ]] ||
  problems+=("the killed saves left no temporary files to work with")
holds "$dir/DIRUVAVER.bin" old
save "$dir/DIRUVAVER.bin" as "$saver" flock "$dir/$live"
expect 0 ""
holds "$dir/DIRUVAVER.bin" "$new_content"
# shellcheck disable=SC2086 # the names are one a line
lists "$dir" DIRUVAVER.bin other.bin .DIRUVAVER.bin.tmp "DIRUVAVER.bin~" $theirs_other \
  $theirs_user "$live"
verdict "killed with a named temporary file: the next save removes only its own" "${problems[@]}"

# --- Names that are not UTF-8 ------------------------------------------------------------------
odd=$'caf\xE9'
problems=()
save "$work/$odd/DIRUVAVER.bin"
expect 1 "Cannot write $work/caf\\xE9/DIRUVAVER.bin: No such file or directory."
verdict "a folder name that is not UTF-8 is shown with escapes" "${problems[@]}"

finish
