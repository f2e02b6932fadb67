#!/usr/bin/env bash
# The benchmark in the browser beside the window's, at the same size (540x960) in the same
# run: the browser build (make web) in Debian's headless chromium, the native window under a
# virtual display. Prints each figure with its goal and pass/miss; exits 1 on a miss.
#   the page's files as sent compressed   <= 8 MB
#   the first frame after the page starts loading   <= 3 s
#   the browser's frame-time p99   <= 1.5 x the window's p99
# Usage: scripts/web-bench.sh NATIVE_BUILD [WEB_BUILD]   (NATIVE_BUILD holds halvo and halvo-server)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
native=${1:?native build folder}
web_build=${2:-build-web}
bash scripts/web-build.sh "$web_build" "${JOBS:-$(nproc)}" >/dev/null
cmake --build "$native" -j "${JOBS:-$(nproc)}" --target halvo halvo_server >/dev/null

work=$(mktemp -d)
server_pid=
cleanup() {
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# The browser driver, as the browser test installs it.
cache=${HALVO_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/halvo-web}
node_dir=$cache/test-driver-$(sha256sum tests/web/package-lock.json | cut -c1-12)
if [ ! -f "$node_dir/node_modules/puppeteer-core/package.json" ]; then
  rm -rf "$node_dir" && mkdir -p "$node_dir"
  cp tests/web/package.json tests/web/package-lock.json "$node_dir/"
  (cd "$node_dir" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)
fi

coproc SERVER { exec "$native/server/halvo-server" --config server/dev-config.json \
  --db "$work/feedback.db" --host 127.0.0.1 --port 0 --web "$web_build/site" \
  --access-log "$work/access.log" 2>"$work/server.txt"; }
server_pid=$SERVER_PID
read -r -t 20 port <&"${SERVER[0]}" || { cat "$work/server.txt" >&2; exit 1; }
NODE_PATH="$node_dir/node_modules" node tests/web/benchmark.js "http://127.0.0.1:$port/" >"$work/web.json"

run=()
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null 2>&1; then
  run=(xvfb-run -a -s "-screen 0 1200x2000x24")
fi
HOME="$work/home" XDG_DATA_HOME="$work/xdg" ALSOFT_DRIVERS=null "${run[@]}" \
  "$native/app/halvo" --benchmark --size 540x960 --report-file "$work/native.json" \
  --seconds 90 >/dev/null 2>"$work/native.txt" || { cat "$work/native.txt" >&2; exit 1; }

python3 - "$work/web.json" "$work/native.json" "$web_build/site" <<'PY'
import json, os, sys
web = json.load(open(sys.argv[1]))
native = json.load(open(sys.argv[2]))
site = sys.argv[3]
# Every built file as the server sends it: its smallest precompressed form.
built = 0
for name in os.listdir(site):
    if name.endswith((".br", ".gz")):
        continue
    sizes = [os.path.getsize(os.path.join(site, name + ext))
             for ext in ("", ".br", ".gz") if os.path.exists(os.path.join(site, name + ext))]
    built += min(sizes)
w, n = web["report"]["frameTimes"], native["frameTimes"]
print("benchmark frame times at 540x960 (ms):   mean  median   p95    p99    max  frames")
for name, t in (("  browser (headless chromium)", w), ("  window (native, Xvfb)", n)):
    print(f"{name:<40}{t['meanMs']:6.2f} {t['medianMs']:6.2f} {t['p95Ms']:6.2f} {t['p99Ms']:6.2f}"
          f" {t['maxMs']:6.1f} {t['frames']:6d}")
print(f"the page's first load took {web['wireBytes'] / 1e6:.2f} MB on the wire")
goals = [
    ("the built files as sent compressed", built / 1e6, 8.0, "MB"),
    ("first frame after the page starts loading", web["firstFrameMs"] / 1000, 3.0, "s"),
    ("browser p99 / window p99", w["p99Ms"] / max(n["p99Ms"], 1e-9), 1.5, "x"),
]
missed = False
for name, value, goal, unit in goals:
    ok = value <= goal
    missed |= not ok
    print(f"{name}: {value:.2f} {unit} (goal <= {goal} {unit}): {'pass' if ok else 'MISS'}")
if web["errors"]:
    print("errors on the page's console:", *web["errors"], sep="\n  ")
    missed = True
sys.exit(1 if missed else 0)
PY
