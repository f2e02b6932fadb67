#!/usr/bin/env bash
# Starts the game in its window from the build folder given as the first argument; any further
# arguments go to the game (for example --size 720x1280, --fullscreen, --headless). Without a
# display (and without --headless) the game itself says so and exits with code 1.
#
# The day check and the feedback need a game server. Unless the arguments choose a
# configuration of their own, the game is given the development configuration, which points at
# the reference server on 127.0.0.1:8787; when no server answers there, this script starts one
# for the length of the game (its data in the build folder) and stops it afterwards.
set -euo pipefail
dir=${1:?build folder}
shift
root=$(cd "$(dirname "$0")/.." && pwd)
port=8787
health="http://127.0.0.1:$port/healthz"

answers() {
    curl --silent --fail --max-time 1 "$health" > /dev/null 2>&1
}

for arg in "$@"; do
    if [ "$arg" = "--config" ]; then
        exec "$dir/app/halvo" "$@"
    fi
done

server_pid=""
stop_server() {
    if [ -n "$server_pid" ]; then
        kill "$server_pid" 2> /dev/null || true
        wait "$server_pid" 2> /dev/null || true
    fi
}
trap stop_server EXIT

if ! answers; then
    mkdir -p "$dir/server-dev"
    "$dir/server/halvo-server" --config "$root/server/dev-config.json" \
        --db "$dir/server-dev/feedback.db" --host 127.0.0.1 --port "$port" \
        --access-log "$dir/server-dev/access.log" > /dev/null 2> "$dir/server-dev/server.log" &
    server_pid=$!
    for _ in $(seq 50); do
        answers && break
        if ! kill -0 "$server_pid" 2> /dev/null; then
            echo "play: the game server did not start (see $dir/server-dev/server.log);" \
                "the game runs without daily goals" >&2
            server_pid=""
            break
        fi
        sleep 0.1
    done
fi

"$dir/app/halvo" --config "$root/assets/config.dev.json" "$@"
