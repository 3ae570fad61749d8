#!/usr/bin/env bash
# Measures how soon the tool's window is up and what starting up costs, side by side with two
# references: the tool's first screen written directly in GTK (the floor) and a bare wxWidgets
# dialog built against the same wxWidgets; and how long the first switch to each tab takes. All
# three are built in Release and run in turn under Xvfb with a D-Bus session; where valgrind is
# installed, callgrind counts each one's instructions up to its window.
#
#   scripts/bench-startup.sh [--runs N] [--build-dir DIR] [--gl-probe]
#
# N runs of each program (10 by default) as on a desktop where a GTK program has run before; with
# --gl-probe, then N more with every run probing OpenGL as the first GTK program on a display does.
# Then N fresh starts of the tool, each timing its first switch to every tab. It prints figures
# and never fails on a time: only a program that cannot be built or run fails it.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=10
build="build-bench"
gl_probe=0
while (($# > 0)); do
  case "$1" in
    --runs) runs=$2; shift 2 ;;
    --build-dir) build=$2; shift 2 ;;
    --gl-probe) gl_probe=1; shift ;;
    *) echo "usage: $0 [--runs N] [--build-dir DIR] [--gl-probe]" >&2; exit 2 ;;
  esac
done

scripts/deps.sh --test

# A build folder given here keeps its own build type (CI reuses its test build) and gains the
# benchmark; a new one is made like the benchmark's own folder, a Release build.
if [[ -f "$build/CMakeCache.txt" ]]; then
  cmake -S . -B "$build" -DKESTRO_BENCH=ON >/dev/null
else
  cmake --preset build-bench -B "$build" >/dev/null
fi
cmake --build "$build" -j "$(nproc)" --target kestro-config gtk_floor bare_dialog \
  measure_start_up first_tab_switch

echo "Machine load before the runs: $(uptime)"
export BENCH_DIR="$build" RUNS="$runs" GL_PROBE="$gl_probe"
# shellcheck source-path=SCRIPTDIR source=lib/xvfb.sh
source scripts/lib/xvfb.sh
# The inner script expands its own variables, which the environment hands it.
# shellcheck disable=SC2016
"${xvfb_run[@]}" dbus-run-session -- bash -c '
  set -euo pipefail
  measure=("$BENCH_DIR/bench/measure_start_up" --runs "$RUNS")
  programs=("$BENCH_DIR/src/gui/kestro-config" "$BENCH_DIR/bench/gtk_floor"
            "$BENCH_DIR/bench/bare_dialog")
  echo
  "${measure[@]}" "${programs[@]}"
  if ((GL_PROBE)); then
    echo
    "${measure[@]}" --gl-probe "${programs[@]}"
  fi
  echo
  echo "First switch to each tab, ms from the click on the tab to its page drawn, $RUNS starts"
  echo "(wall time, then the CPU time the tool spent in the same span):"
  echo "  1080P    720P   Photo  Advanced |  1080P    720P   Photo  Advanced (CPU)"
  rm -f "$BENCH_DIR/tab_switches"
  for ((run = 0; run < RUNS; ++run)); do
    "$BENCH_DIR/bench/first_tab_switch" | tee -a "$BENCH_DIR/tab_switches" |
      awk "{printf \"%7.1f %7.1f %7.1f %7.1f   | %7.1f %7.1f %7.1f %7.1f\n\", \$1, \$2, \$3, \$4, \$5, \$6, \$7, \$8}"
  done
  echo "medians:"
  for column in 1 2 3 4 5 6 7 8; do
    ((column == 5)) && printf "  | "
    cut -d" " -f"$column" "$BENCH_DIR/tab_switches" | sort -n |
      awk "{v[NR] = \$1} END {m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2;
                             printf \"%7.1f \", m}"
  done
  echo
  rm -f "$BENCH_DIR/tab_switches"
' 2> >(grep -v -e "^dbus-daemon" -e "SpiRegistry daemon" >&2)
echo "Machine load after the runs: $(uptime)"
