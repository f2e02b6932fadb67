#!/usr/bin/env bash
# Starts the game from the build folder given as the first argument.
set -euo pipefail
dir=${1:?build folder}
shift
exe="$dir/app/halvo"
if [ $# -eq 0 ]; then
  # No window yet: run a short headless session.
  exec "$exe" --headless --seconds 5
fi
exec "$exe" "$@"
