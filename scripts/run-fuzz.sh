#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in DIR and runs each for a bounded time (SECONDS
# per target, default 30) over a copy of its seed corpus: the save's read path, the
# configuration reader, the preferences file's reader, the input-script parser, the day
# answer's reader, the whole path of --import-save and the server's form parser. Without
# clang it says so and succeeds.
set -euo pipefail
dir=${1:-build-fuzz}
seconds=${2:-30}
targets=(secure_value config preferences input_script day_answer save_import form)
if ! command -v clang++ >/dev/null; then
  echo "== fuzz: clang++ not found, fuzz targets skipped"
  exit 0
fi
echo "== fuzz build in $dir"
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DHALVO_BUILD_FUZZ=ON -DHALVO_BUILD_TESTS=OFF >/dev/null
cmake --build "$dir" -j "${HALVO_JOBS:-$(nproc)}" --target "${targets[@]/#/fuzz_}"

for t in "${targets[@]}"; do
  # New inputs go to a scratch corpus; the seeds in the source tree stay as they are.
  work="$dir/fuzz-corpus/$t"
  mkdir -p "$work"
  echo "== fuzz run: fuzz_$t for ${seconds}s"
  # Undefined behaviour stops the run as a crash does, instead of a line in the log.
  ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1} \
    UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1} \
    "$dir/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=1024 \
    -print_final_stats=1 -artifact_prefix="$dir/fuzz_$t-" "$work" "fuzz/corpus/$t"
done
