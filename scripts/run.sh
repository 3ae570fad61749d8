#!/usr/bin/env bash
# Builds the tool and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh

cmake --preset build-app >/dev/null
cmake --build build-app -j "$(nproc)"
exec build-app/src/gui/kestro-config "$@"
