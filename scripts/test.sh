#!/usr/bin/env bash
# Builds everything and runs every test, with warnings as errors in every build, in this order:
#   1. the test build (preset "build"): the unit tests, the terminal tool's tests, the fault
#      injection, the GUI tests (under Xvfb), the end-to-end and accessibility tests, the
#      layering check and the linters (clang-format, flake8, shellcheck: scripts/lint.sh)
# The inner loop while working is a part of step 1: cmake --workflow --preset fast.
#   2. a short run of the start-up benchmark on that build
#   3. the unit tests again under AddressSanitizer and UndefinedBehaviorSanitizer
#   4. the packaging check (scripts/test-package.sh; KESTRO_SKIP_PACKAGE_CHECK=1 leaves it out)
#   5. each fuzz target for a minute (scripts/fuzz.sh)
#   6. the Windows program, cross-built and tested under wine (scripts/test-windows.sh)
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh --test

jobs=$(nproc)

cmake --preset build >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"
# A short run of the start-up benchmark, so that it keeps working; it never fails on a time.
scripts/bench-startup.sh --runs 2 --build-dir build

cmake --preset build-sanitize >/dev/null
cmake --build build-sanitize -j "$jobs"
ctest --test-dir build-sanitize --output-on-failure -j "$jobs"

# The .deb, installed, started and purged; KESTRO_SKIP_PACKAGE_CHECK=1 leaves it out.
bash scripts/test-package.sh
scripts/fuzz.sh 60

# The Windows program, cross-built and tested under wine.
bash scripts/test-windows.sh
