#!/usr/bin/env bash
# Checks the sources' form with the project's linters; one part, or all of them in turn:
#   scripts/lint.sh [clang-format|python|shell]...
# clang-format: every C++ source against .clang-format (scripts/format.sh rewrites them).
# python: the Python tests and tools with flake8 (pyflakes and pycodestyle), lines up to 100;
#   Debian 12 has no ruff, and the npm registry's ruff is only its WebAssembly build for browsers.
# shell: every shell script with shellcheck, following the files they source.
# Exits 1 when a linter finds something; deps.sh --test installs the three.
set -euo pipefail
cd "$(dirname "$0")/.."

# The project's files of a kind: those git tracks, or every such file when this is no checkout.
files() {
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files --cached --others --exclude-standard -- "$@"
  else
    local patterns=()
    for pattern in "$@"; do
      patterns+=(-o -path "./$pattern")
    done
    find . -path ./build\* -prune -o \( -false "${patterns[@]}" \) -print | sed 's|^\./||'
  fi
}

lint() {
  case "$1" in
    clang-format)
      files 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h' |
        xargs -r clang-format --dry-run --Werror
      ;;
    python)
      files '*.py' | xargs -r flake8 --max-line-length 100
      ;;
    shell)
      files '*.sh' .ci/run | xargs -r shellcheck -x
      ;;
    *)
      echo "lint.sh: no linter named $1 (clang-format, python, shell)" >&2
      return 2
      ;;
  esac
}

parts=("$@")
if ((${#parts[@]} == 0)); then
  parts=(clang-format python shell)
fi
status=0
for part in "${parts[@]}"; do
  lint "$part" || status=1
done
exit "$status"
