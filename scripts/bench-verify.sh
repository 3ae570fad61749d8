#!/usr/bin/env bash
# Measures what reading every saved file back costs `apply`: 1,000 settings files applied a
# profile to, trusting the write and reading it back, in ms per file side by side, in each folder
# given (a card's mount, a tmpfs; the system's temporary folder when none is). Builds in Release
# (build-bench, or the build folder given). It prints figures and never fails on a time.
#
#   scripts/bench-verify.sh [--build-dir DIR] [FOLDER...]
set -euo pipefail
cd "$(dirname "$0")/.."

build="build-bench"
if [[ ${1:-} == --build-dir ]]; then
  build=$2
  shift 2
fi
# As in bench-startup.sh: a build folder given keeps its build type and gains the benchmark.
if [[ -f "$build/CMakeCache.txt" ]]; then
  cmake -S . -B "$build" -DKESTRO_BENCH=ON >/dev/null
else
  cmake --preset build-bench -B "$build" >/dev/null
fi
cmake --build "$build" --target apply_verify_cost -j2 >/dev/null
"$build/bench/apply_verify_cost" "$@"
