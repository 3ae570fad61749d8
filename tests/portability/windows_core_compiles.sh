#!/usr/bin/env bash
# The core is meant to build for Windows as well. This compiles every core source that a Windows
# build uses (the Windows back ends instead of the POSIX ones) with the MinGW-w64 cross compiler,
# with the project's warnings as errors, so a Linux-only habit cannot creep in unseen.
set -euo pipefail
cd "$(dirname "$0")/../.."

compiler=x86_64-w64-mingw32-g++-posix
if ! command -v "$compiler" >/dev/null; then
  echo "SKIP: $compiler is not installed"
  exit 77
fi

failed=0
checked=0
for source in src/settings/*.cpp src/device/*.cpp src/pages/*.cpp src/app/*.cpp; do
  case "$source" in
    *_posix.cpp | src/device/sysfs_*.cpp) continue ;;
  esac
  checked=$((checked + 1))
  if ! "$compiler" -std=c++20 -fsyntax-only -Wall -Wextra -Wpedantic -Wshadow -Wconversion \
    -Wsign-conversion -Werror -Isrc "$source"; then
    echo "FAILED: $source"
    failed=$((failed + 1))
  fi
done
echo "$((checked - failed)) passed, $failed failed"
((failed == 0))
