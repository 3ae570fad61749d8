#!/usr/bin/env bash
# Builds everything and runs every test: unit, GUI (under Xvfb) and end-to-end, then the unit
# tests again under AddressSanitizer and UndefinedBehaviorSanitizer, and last the Windows program
# under wine.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh --test

jobs=$(nproc)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTRO_GUI=ON -DKESTRO_WERROR=ON >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"
# A short run of the start-up benchmark, so that it keeps working; it never fails on a time.
scripts/bench-startup.sh --runs 2 --build-dir build

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKESTRO_GUI=OFF \
  -DKESTRO_SANITIZE=ON -DKESTRO_WERROR=ON >/dev/null
cmake --build build-sanitize -j "$jobs"
ctest --test-dir build-sanitize --output-on-failure -j "$jobs"

# The .deb, installed, started and purged; KESTRO_SKIP_PACKAGE_CHECK=1 leaves it out.
bash scripts/test-package.sh
scripts/fuzz.sh 60

# The Windows program, cross-built and tested under wine.
bash scripts/test-windows.sh
