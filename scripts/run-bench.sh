#!/usr/bin/env bash
# Builds the benchmarks in Release in the given folder (default build-release) and runs them:
# the harness halvo-bench (every scenario; extra arguments go to it, e.g.
# --benchmark_filter=match), the rendered-frame program and the browser's benchmark beside the
# window's (scripts/web-bench.sh). Prints one line per figure with
# its goal; the harness's figures go to <folder>/bench/results-<machine name>.csv. Exits 1
# when either program reports a missed goal or a failed scenario.
set -euo pipefail
BUILD="${1:-build-release}"
shift || true
cd "$(dirname "$0")/.."
# The server scenarios measure halvo-server beside nginx answering a fixed body: nginx is
# installed for the benchmark only (the game and its tests never need it).
if ! dpkg-query -W -f='${Status}' nginx 2>/dev/null | grep -q 'install ok installed'; then
  echo "Installing nginx for the server benchmark"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -q
  "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends nginx
  # The package starts a system-wide nginx on port 80; the benchmark runs its own.
  "${sudo_cmd[@]}" systemctl disable --now nginx >/dev/null 2>&1 || \
    "${sudo_cmd[@]}" service nginx stop >/dev/null 2>&1 || true
fi
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DHALVO_BUILD_BENCH=ON -DHALVO_BUILD_TESTS=OFF >/dev/null
cmake --build "$BUILD" -j "${JOBS:-8}" --target halvo halvo_bench halvo_frame_bench >/dev/null

# The window start-up and the rendered frame need a display: a virtual one when Xvfb is there,
# large enough for a 1080x1920 window.
run=()
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null 2>&1; then
  run=(xvfb-run -a -s "-screen 0 1200x2000x24")
fi
mkdir -p "$BUILD/bench"
csv="$BUILD/bench/results-$(hostname).csv"
echo "machine: $(hostname), $(nproc) cores"
status=0
ALSOFT_DRIVERS=null "${run[@]}" "$BUILD/bench/halvo-bench" --csv="$csv" "$@" || status=1

# The drawn frame of a busy board beside its bare SDL anchor; its figures join the CSV.
ALSOFT_DRIVERS=null "${run[@]}" "$BUILD/bench/frame/halvo_frame_bench" --csv="$csv" || status=1
echo "results: $csv"

# The benchmark match in the browser beside the window's (HALVO_SKIP_WEB_BENCH=1 leaves it out).
if [ -z "${HALVO_SKIP_WEB_BENCH:-}" ]; then
  bash scripts/web-bench.sh "$BUILD" || status=1
fi
exit "$status"
