#!/usr/bin/env bash
# `make web`: the libraries (scripts/web-deps.sh, built once and cached), then the game for the
# browser into BUILD_DIR (default build-web); the page is in BUILD_DIR/site.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
build_dir=$(realpath -m "${1:-build-web}")
jobs=${2:-$(nproc)}
prefix=$(HALVO_WEB_JOBS=$jobs bash scripts/web-deps.sh | tail -n 1)
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
emcmake cmake -S . -B "$build_dir" -DHALVO_WEB=ON -DCMAKE_BUILD_TYPE=Release \
  -DHALVO_WEB_PREFIX="$prefix" -DHALVO_WEB_OUT="$build_dir/site" >/dev/null
cmake --build "$build_dir" -j "$jobs"
echo "The page is in $build_dir/site; \`make web-play\` serves it."
