# shellcheck shell=bash
# Shared by the fault scripts, which source it: skipping where the faults cannot be made, a
# working folder other users may enter, and counting the cases.

# skip REASON...: the whole script is skipped (ctest's exit code 77).
skip() {
  echo "SKIP: $*"
  exit 77
}

# open_work_folder PROGRAM NAME: makes $work, a temporary folder removed on exit that other users
# may enter, and puts PROGRAM in it as NAME, for them to run (a clone in a private temporary folder
# would keep them out of the build).
open_work_folder() {
  work=$(mktemp -d)
  chmod 0755 "$work"
  trap 'rm -rf "$work"' EXIT
  install -m 0755 "$1" "$work/$2"
}

failed=0
passed=0
# verdict LABEL PROBLEM...: no problems is a pass.
verdict() {
  local label=$1
  shift
  if (($# == 0)); then
    echo "ok: $label"
    passed=$((passed + 1))
  else
    printf 'FAILED: %s: %s\n' "$label" "$*"
    failed=$((failed + 1))
  fi
}

# finish: the count, and a failure when a case failed.
finish() {
  echo "$passed passed, $failed failed"
  ((failed == 0))
}
