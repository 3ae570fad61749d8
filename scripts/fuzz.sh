#!/usr/bin/env bash
# Builds the libFuzzer targets in tests/fuzz with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer in build-fuzz, then runs each in turn for SECONDS seconds (60 unless
# given), starting from its seed corpus in the tree. New inputs go to build-fuzz/corpus, and an
# input that breaks a target is kept as build-fuzz/crash-* and fails the script.
# Usage: scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
targets=(round_trip edit_sequence profile kept_copies)
# The longest input each target is given: a profile may be 64 KiB, and its target must also see
# one just past that.
declare -A max_len=([round_trip]=4096 [edit_sequence]=4096 [profile]=66000 [kept_copies]=8192)

cmake --preset build-fuzz >/dev/null
cmake --build build-fuzz --target "${targets[@]/%/_fuzzer}"

for target in "${targets[@]}"; do
  corpus=build-fuzz/corpus/$target
  mkdir -p "$corpus"
  echo "fuzzing $target for $seconds s"
  "build-fuzz/tests/fuzz/${target}_fuzzer" -max_total_time="$seconds" \
    -max_len="${max_len[$target]}" -timeout=10 -print_final_stats=1 -artifact_prefix=build-fuzz/ "$corpus" "tests/fuzz/corpus/$target"
done
