#!/usr/bin/env bash
# Makes the file replacement fail for real (full disk, read-only mount, missing permission,
# failing system calls) and checks each time that the helper says so, that the old file is
# byte for byte what it was and that no temporary file is left beside it.
# Usage: replace_faults.sh PROBE. Exits 77 (skipped) when it cannot make the faults here.
set -uo pipefail

probe=$1
name=DIRUVAVER.bin

old_content() { for _ in $(seq 40); do printf 'old settings '; done; }

# A folder holding only the old file.
prepare() {
  rm -rf "$1" && mkdir -p "$1" && old_content >"$1/$name"
}

# check LABEL DIR EXPECTED_RC EXPECTED_MESSAGE CONTENT PROBE_PREFIX...
# CONTENT is "old" (the old file must be intact) or "new" (the new bytes must be in place).
check() {
  local label=$1 dir=$2 want_rc=$3 want_message=$4 content=$5
  shift 5
  local message rc problems=()
  message=$("$@" "$probe" "$dir/$name" 380 2>&1 >/dev/null)
  rc=$?
  [[ $rc == "$want_rc" ]] || problems+=("exit code $rc, wanted $want_rc")
  [[ $message == "$want_message" ]] || problems+=("message '$message', wanted '$want_message'")
  if [[ $content == old ]]; then
    cmp -s "$dir/$name" <(old_content) || problems+=("the old file changed")
  else
    cmp -s "$dir/$name" <(head -c 380 /dev/zero | tr '\0' N) || problems+=("the new file is wrong")
  fi
  local left
  left=$(ls -A "$dir")
  [[ $left == "$name" ]] || problems+=("folder holds: ${left//$'\n'/ }")
  if ((${#problems[@]} == 0)); then
    echo "ok: $label"
    return 0
  fi
  printf 'FAILED: %s: %s\n' "$label" "${problems[@]}"
  return 1
}

not_changed() { echo "Cannot write $1/$name: $2. The file was not changed."; }

# Scenarios that need a private mount namespace run this script again inside one.
if [[ ${2:-} == --inside ]]; then
  scenario=$3 dir=$4
  case $scenario in
    enospc)
      mount -t tmpfs -o size=4k tmpfs "$dir" || exit 2
      old_content >"$dir/$name"
      check "full disk" "$dir" 1 "$(not_changed "$dir" "No space left on device")" old
      ;;
    erofs)
      prepare "$dir"
      mount --bind "$dir" "$dir" && mount -o remount,bind,ro "$dir" || exit 2
      check "read-only mount" "$dir" 1 "$(not_changed "$dir" "Read-only file system")" old
      ;;
  esac
  exit
fi

# shellcheck source-path=SCRIPTDIR source=fault_cases.sh
source "$(dirname "$0")/fault_cases.sh"
((EUID == 0)) || skip "making these faults needs root (mounts, capabilities, strace)"
unshare -m --propagation private true 2>/dev/null || skip "unshare -m does not work here"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tally() {
  if "$@"; then passed=$((passed + 1)); else failed=$((failed + 1)); fi
}

for scenario in enospc erofs; do
  mkdir -p "$work/$scenario"
  tally unshare -m --propagation private bash "$0" "$probe" --inside "$scenario" "$work/$scenario"
done

# Without CAP_DAC_OVERRIDE root is held to permission bits like anyone else.
# setpriv takes its capability lists comma-separated.
# shellcheck disable=SC2054
no_override=(setpriv --inh-caps=-all --bounding-set=-dac_override,-dac_read_search)
dir=$work/locked-folder
prepare "$dir"
chmod 0555 "$dir"
tally check "unwritable folder" "$dir" 1 "$(not_changed "$dir" "Permission denied")" old \
  "${no_override[@]}"
chmod 0755 "$dir"
dir=$work/read-only-file
prepare "$dir"
chmod 0444 "$dir/$name"
tally check "read-only file" "$dir" 1 "$(not_changed "$dir" "Permission denied")" old \
  "${no_override[@]}"

# A file size limit of 0 refuses the first byte with EFBIG (SIGXFSZ ignored, as an editor would).
dir=$work/size-limit
prepare "$dir"
tally check "file size limit" "$dir" 1 "$(not_changed "$dir" "File too large")" old \
  bash -c 'trap "" XFSZ; ulimit -f 0; exec "$@"' limited

# Failing system calls, once with the temporary file that has no name until it is complete and
# once with a named one, which a save uses where the first is not to be had (here: /proc/self/fd
# is made to look absent). A healthy run under strace tells which occurrence of each call touches
# the temporary file (or, for the second fsync, the folder); the injected run fails exactly that.
traced=access,openat,write,fsync,close,linkat,rename,renameat,renameat2
# LeakSanitizer cannot work under ptrace; a sanitized probe still checks everything else.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
temporary='(O_TMPFILE|[.]kestro-config-[0-9a-f]+-[A-Za-z0-9]+[.]tmp".*O_CREAT)'
# occurrence SYSCALL PATTERN: the 1-based count of SYSCALL calls up to the first one that
# matches after the temporary file was opened (the loader reuses the same descriptor before).
occurrence() {
  awk -v call="^$1[(]" -v want="$2" -v temp="^openat[(].*$temporary" '
    $0 ~ call { count++ }
    $0 ~ temp { opened = 1 }
    opened && $0 ~ want { print count; exit }' "$work/trace"
}

# faulty_calls KIND STRACE_OPTIONS...: the injected faults, with STRACE_OPTIONS on every run.
faulty_calls() {
  local kind=$1
  shift
  local extra=("$@")
  dir=$work/dry-run-$kind
  prepare "$dir"
  strace -qq -o "$work/trace" -e trace=$traced "${extra[@]}" "$probe" "$dir/$name" 380 || {
    echo "FAILED: the probe does not run under strace"
    failed=$((failed + 1))
    return
  }
  local temp_fd write_at fsync_at close_at rename_call link_at=
  temp_fd=$(grep -E "^openat\(.*$temporary" "$work/trace" | sed -nE 's/.* = ([0-9]+)$/\1/p')
  write_at=$(occurrence write "^write[(]$temp_fd,")
  fsync_at=$(occurrence fsync "^fsync[(]${temp_fd}[)]")
  close_at=$(occurrence close "^close[(]${temp_fd}[)]")
  rename_call=$(grep -oE '^rename(at2?)?\(' "$work/trace" | head -1 | tr -d '(')
  if [[ $kind == unnamed ]]; then
    link_at=$(occurrence linkat "^linkat[(].*/proc/self/fd/$temp_fd\"")
    [[ -n $link_at ]] || temp_fd=
  fi
  if [[ -z $temp_fd || -z $write_at || -z $fsync_at || -z $close_at || -z $rename_call ]]; then
    echo "FAILED: cannot find the $kind temporary file's system calls in the trace:"
    cat "$work/trace"
    failed=$((failed + 1))
    return
  fi

  inject() {
    local label="$kind $1" call=$2 at=$3 errno=$4 reason=$5
    dir=$work/inject-${label// /-}
    prepare "$dir"
    tally check "$label fails with $errno" "$dir" 1 "$(not_changed "$dir" "$reason")" old \
      strace -qq -o /dev/null -e trace=$traced "${extra[@]}" -e inject="$call:error=$errno:when=$at"
  }
  inject write write "$write_at" EIO "Input/output error"
  inject write-full write "$write_at" ENOSPC "No space left on device"
  inject fsync fsync "$fsync_at" EIO "Input/output error"
  if [[ -n $link_at ]]; then
    inject link linkat "$link_at" EIO "Input/output error"
  fi
  inject close close "$close_at" EIO "Input/output error"
  inject rename "$rename_call" 1 EIO "Input/output error"

  # A failed flush of the folder comes after the rename: the new file is in place, and the user
  # hears that it may not be on disk yet rather than nothing at all.
  dir=$work/inject-$kind-folder-fsync
  prepare "$dir"
  tally check "$kind folder fsync fails" "$dir" 1 \
    "$dir/$name was written, but its folder could not be flushed to disk: Input/output error." \
    new strace -qq -o /dev/null -e trace=$traced "${extra[@]}" \
    -e inject="fsync:error=EIO:when=$((fsync_at + 1))"
}

faulty_calls unnamed
# The loader's own access call comes first; the second is the look for /proc/self/fd.
dir=$work/count-access
prepare "$dir"
strace -qq -o "$work/trace" -e trace=access "$probe" "$dir/$name" 380
access_at=$(grep -n '"/proc/self/fd"' "$work/trace" | head -1 | cut -d: -f1)
faulty_calls named -e inject=access:error=ENOENT:when="${access_at:-0}"

finish
