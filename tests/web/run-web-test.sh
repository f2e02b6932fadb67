#!/usr/bin/env bash
# The browser test (ctest label `web`). Builds the game for the browser (scripts/web-build.sh,
# which installs what is missing and builds the libraries once into its cache), installs the
# pinned browser driver from the npm registry into the same cache, serves the page with
# `halvo-server --web` on a free port and plays the first start as a phone (first-start.js).
# Usage: tests/web/run-web-test.sh SERVER_BINARY WORK_DIR
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
src=$(cd "$here/../.." && pwd)
server=${1:?halvo-server binary}
work=${2:?work folder}
mkdir -p "$work"
web_build=${HALVO_WEB_BUILD:-$work/build-web}
bash "$src/scripts/web-build.sh" "$web_build" "${HALVO_WEB_JOBS:-$(nproc)}"

if ! command -v npm >/dev/null; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends npm
fi
cache=${HALVO_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/halvo-web}
node_dir=$cache/test-driver-$(sha256sum "$here/package-lock.json" | cut -c1-12)
if [ ! -f "$node_dir/node_modules/puppeteer-core/package.json" ]; then
  rm -rf "$node_dir" && mkdir -p "$node_dir"
  cp "$here/package.json" "$here/package-lock.json" "$node_dir/"
  # The driver alone: it downloads no browser (the test uses Debian's chromium).
  (cd "$node_dir" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)
fi

# The page and its game server on one origin, on a port nobody else holds.
rm -rf "$work/server" "$work/out"
mkdir -p "$work/server"
coproc SERVER { exec "$server" --config "$src/server/dev-config.json" --db "$work/server/feedback.db" \
  --host 127.0.0.1 --port 0 --web "$web_build/site" --access-log "$work/server/access.log" \
  2>"$work/server/stderr.txt"; }
server_pid=$SERVER_PID
trap 'kill "$server_pid" 2>/dev/null || true; wait "$server_pid" 2>/dev/null || true' EXIT
port=
read -r -t 20 port <&"${SERVER[0]}" || true
if [ -z "$port" ]; then
  echo "web-test: the server did not start:" >&2
  cat "$work/server/stderr.txt" >&2
  exit 1
fi
# The browser keeps its profile and crash reports in the test's own folder, not the home one.
mkdir -p "$work/home"
HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_CACHE_HOME="$work/home/.cache" \
  NODE_PATH="$node_dir/node_modules" node "$here/first-start.js" "http://127.0.0.1:$port/" "$work/out"
# The day check went out through the browser's own requests to the page's server.
if ! grep -q "POST /gameday.php 200" "$work/server/access.log"; then
  echo "web-test: the page's day check never reached its server" >&2
  exit 1
fi
