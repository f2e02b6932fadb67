#!/usr/bin/env bash
# Builds the benchmarks in Release in the given folder (default build-release) and runs them.
# Prints one line per figure; the same figures go to <folder>/bench/results.csv.
set -euo pipefail
BUILD="${1:-build-release}"
shift || true
cd "$(dirname "$0")/.."
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DHALVO_BUILD_BENCH=ON -DHALVO_BUILD_TESTS=OFF >/dev/null
cmake --build "$BUILD" -j "${JOBS:-2}" --target halvo_bench >/dev/null
mkdir -p "$BUILD/bench"
"$BUILD/bench/halvo_bench" --csv="$BUILD/bench/results.csv" "$@"
echo "results: $BUILD/bench/results.csv"

# One rendered frame of a busy board needs a display: a virtual one when Xvfb is there.
cmake --build "$BUILD" -j "${JOBS:-2}" --target halvo_frame_bench >/dev/null
run=()
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null 2>&1; then
  run=(xvfb-run -a)
fi
ALSOFT_DRIVERS=null "${run[@]}" "$BUILD/bench/frame/halvo_frame_bench"
