#!/usr/bin/env bash
# Starts the game in its window from the build folder given as the first argument; any further
# arguments go to the game (for example --size 720x1280, --fullscreen, --headless). Without a
# display (and without --headless) the game itself says so and exits with code 1.
set -euo pipefail
dir=${1:?build folder}
shift
exec "$dir/app/halvo" "$@"
