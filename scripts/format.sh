#!/usr/bin/env bash
# Rewrites every C++ source as .clang-format says; scripts/lint.sh clang-format checks it.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files --cached --others --exclude-standard -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' \
  'tests/*.h' 'bench/*.cpp' 'bench/*.h' | xargs -r clang-format -i
