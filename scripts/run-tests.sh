#!/usr/bin/env bash
# Builds the project in DIR and runs every test there. KIND is "normal" or "asan"
# (AddressSanitizer and UndefinedBehaviorSanitizer).
set -euo pipefail
dir=${1:?build folder}
kind=${2:?normal or asan}
jobs=${JOBS:-$(nproc)}

flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [ "$kind" = asan ]; then
  flags=(-DCMAKE_BUILD_TYPE=Debug -DHALVO_SANITIZE=ON)
fi

echo "== $kind build in $dir"
cmake -S . -B "$dir" "${flags[@]}" >/dev/null
cmake --build "$dir" -j "$jobs"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export ALSOFT_DRIVERS=null
export SDL_AUDIODRIVER=dummy
echo "== $kind tests"
# The window tests draw into a virtual screen when Xvfb is there (SDL's off-screen driver
# otherwise); everything else never needs a display.
run=()
if command -v xvfb-run >/dev/null 2>&1; then
  run=(xvfb-run -a)
fi
"${run[@]}" ctest --test-dir "$dir" --no-tests=error --output-on-failure --timeout 300 -j "$jobs"

# The fuzz targets get a bounded run with the normal build (they build with clang apart).
if [ "$kind" = normal ]; then
  bash "$(dirname "$0")/run-fuzz.sh" "$dir-fuzz" "${HALVO_FUZZ_SECONDS:-30}"
fi
