#!/usr/bin/env bash
# The program answers its command line on the terminal, with no display to open a window on:
# what it prints where, and its exit status.
#
#   command_line_test.sh PROGRAM VERSION
set -uo pipefail

program=$1
version=$2
out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT

# Whether every regular expression of $1, one a line, matches a line of file $2.
all_lines_found() {
  local expression
  while IFS= read -r expression; do
    grep -Eq -- "$expression" "$2" || return 1
  done <<<"$1"
}

failed=0
# arguments        status  stream  what the stream holds (a regular expression; the other is empty)
while IFS='|' read -r arguments status stream pattern; do
  read -ra argv <<<"$arguments"
  env -u DISPLAY -u WAYLAND_DISPLAY "$program" "${argv[@]}" >"$out" 2>"$err"
  actual=$?
  said=$out silent=$err
  if [[ "$stream" == stderr ]]; then
    said=$err silent=$out
  fi
  # A mistake is also told where to find help.
  ((status == 0)) || pattern+=$'\n'"^Try 'kestro-config --help' for more information\\.$"
  if ((actual != status)) || ! all_lines_found "$pattern" "$said" || [[ -s "$silent" ]]; then
    echo "FAILED: kestro-config $arguments: status $actual (expected $status)"
    echo "  stdout: $(cat "$out")"
    echo "  stderr: $(cat "$err")"
    failed=1
  else
    echo "ok: kestro-config $arguments"
  fi
done <<EOF_CASES
--version        |0|stdout|^kestro-config ${version//./\\.}$
--help           |0|stdout|^Usage: kestro-config .*--version
-h               |0|stdout|show the version and exit
--version --help |0|stdout|^Usage: kestro-config
--verison        |2|stderr|Unknown long option 'verison'
-x               |2|stderr|Unknown option 'x'
--help           |0|stdout|^Usage: kestro-config .*\[FILE\]
a.bin b.bin      |2|stderr|Unexpected parameter 'b.bin'
EOF_CASES
exit "$failed"
