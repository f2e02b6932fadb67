#!/usr/bin/env bash
# Builds the benchmarks in Release in the given folder (default build-release) and runs them:
# the harness halvo-bench (every scenario; extra arguments go to it, e.g.
# --benchmark_filter=match) and the rendered-frame program. Prints one line per figure with
# its goal; the harness's figures go to <folder>/bench/results-<machine name>.csv.
set -euo pipefail
BUILD="${1:-build-release}"
shift || true
cd "$(dirname "$0")/.."
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DHALVO_BUILD_BENCH=ON -DHALVO_BUILD_TESTS=OFF >/dev/null
cmake --build "$BUILD" -j "${JOBS:-8}" --target halvo_bench halvo_frame_bench >/dev/null

# The window start-up and the rendered frame need a display: a virtual one when Xvfb is there.
run=()
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null 2>&1; then
  run=(xvfb-run -a)
fi
mkdir -p "$BUILD/bench"
csv="$BUILD/bench/results-$(hostname).csv"
echo "machine: $(hostname), $(nproc) cores"
ALSOFT_DRIVERS=null "${run[@]}" "$BUILD/bench/halvo-bench" --csv="$csv" "$@"
echo "results: $csv"

# One rendered frame of a busy board.
ALSOFT_DRIVERS=null "${run[@]}" "$BUILD/bench/frame/halvo_frame_bench"
