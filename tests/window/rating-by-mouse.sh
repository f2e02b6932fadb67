#!/usr/bin/env bash
# The rating dialog tried as a player (ctest WindowRatingByMouse, label `window`): the game in
# its window on a virtual screen of its own, reached with real mouse clicks (xdotool), a low
# rating, a comment typed with the keyboard and sent with Enter to a real halvo-server on a
# free port, then read back with `halvo-server --list-feedback`. Every step waits for the
# pixels of the widget it presses, so no step depends on how fast the game runs. The comment is
# plain ASCII: letters that are not on the virtual keyboard's layout reach the window only now
# and then when xdotool types them (the typed accents are checked headless, through the same
# text field, by the server tests).
# Usage: tests/window/rating-by-mouse.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=${1:?build folder}
src=${2:?source folder}

need=()
command -v xdotool >/dev/null || need+=(xdotool)
command -v import >/dev/null || need+=(imagemagick)
command -v Xvfb >/dev/null || need+=(xvfb)
if [ ${#need[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends \
    "${need[@]}"
fi

work=$(mktemp -d)
pids=()
finish() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap finish EXIT
export ALSOFT_DRIVERS=null HOME="$work/home" XDG_DATA_HOME="$work/xdg"
# As in the other window tests: the libraries SDL loads keep allocations no leak check can
# trace, so under AddressSanitizer only memory errors stop the game.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
fail() {
  echo "rating-by-mouse: $*" >&2
  [ -n "${X:-}" ] && import -window root "$build/window-shots/rating-by-mouse-failure.png" || true
  echo "--- game's errors:" >&2
  tail -20 "$work/game.err" >&2 || true
  exit 1
}
mkdir -p "$build/window-shots"

# A screen nobody else moves the pointer on.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 800x1100x24 -nolisten tcp 2>"$work/xvfb.err" &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -1 "$work/display")"

coproc SERVER { exec "$build/server/halvo-server" --config "$src/server/dev-config.json" \
  --db "$work/feedback.db" --host 127.0.0.1 --port 0 2>"$work/server.err"; }
pids+=("$SERVER_PID")
read -r -t 20 port <&"${SERVER[0]}" || fail "the game server did not start"
printf '{"server":{"scheme":"http","dayHost":"127.0.0.1:%s","apiHost":"127.0.0.1:%s"}}\n' \
  "$port" "$port" >"$work/config.json"

# A player who finished the tutorial and has played five minutes: the rating dialog opens on
# the way from the next game over to the menu. The data folder never saw the privacy notice,
# which the menu shows first.
data="$work/data"
"$build/app/halvo" --data-dir "$data" --export-save "$work/fresh.json" >/dev/null
python3 - "$work/fresh.json" "$work/rater.json" <<'PY'
import json, sys
doc = json.load(open(sys.argv[1]))
s = doc["GameSettings"]
s["BoolsValues"][s["BoolsKeys"].index("HasUserFinishedTutorial")] = True
for t in doc["TrackableInt"]["objectList"]:
    if t["id"] == 4:
        t["overall"] = 400.0
json.dump(doc, open(sys.argv[2], "w"))
PY
"$build/app/halvo" --data-dir "$data" --import-save "$work/rater.json" >/dev/null

"$build/app/halvo" --data-dir "$data" --config "$work/config.json" --size 540x960 \
  --mode BasicSA --seed 4 2>"$work/game.err" &
game=$!
pids+=("$game")
win=$(timeout 30 xdotool search --sync --onlyvisible --pid "$game" | head -1) ||
  fail "the window did not open"
eval "$(xdotool getwindowgeometry --shell "$win")"

# pixel X Y: the colour at window point (X, Y) as "R G B".
pixel() {
  import -window root -crop "1x1+$((X + $1))+$((Y + $2))" -depth 8 txt:- 2>/dev/null |
    sed -n 's/.*srgb(\([0-9]*\),\([0-9]*\),\([0-9]*\)).*/\1 \2 \3/p'
}
# near R G B R2 G2 B2: the two colours differ by at most 4 in each channel.
near() { (( ${1#-} <= 4 && ${2#-} <= 4 && ${3#-} <= 4 )); }
# wait_for WHAT SECONDS X Y RRGGBB [X Y RRGGBB ...]: until every point shows its colour.
wait_for() {
  local what=$1 seconds=$2
  shift 2
  local end=$((SECONDS + seconds))
  while ((SECONDS < end)); do
    local ok=1 args=("$@")
    for ((i = 0; i < ${#args[@]}; i += 3)); do
      local want=${args[i + 2]} got
      read -r -a got <<<"$(pixel "${args[i]}" "${args[i + 1]}")"
      [ ${#got[@]} -eq 3 ] || { ok=0; break; }
      near $((got[0] - 16#${want:0:2})) $((got[1] - 16#${want:2:2})) \
        $((got[2] - 16#${want:4:2})) || { ok=0; break; }
    done
    ((ok)) && return 0
    kill -0 "$game" 2>/dev/null || fail "the game ended while waiting for $what"
    sleep 0.3
  done
  fail "no $what after $seconds s"
}
click() {
  xdotool mousemove $((X + $1)) $((Y + $2))
  sleep 0.1
  xdotool mousedown 1
  sleep 0.1
  xdotool mouseup 1
}

button=3A4C82 face=1C2640
# The game over of an arcade match (its neutral colour), then its Menu button.
wait_for "game over" 120 5 5 212166 480 760 "$button"
click 390 782
wait_for "privacy notice" 20 175 545 "$button" 50 545 "$face"
click 270 560
# The rating's first step: star 2 and star 3 with the box between them.
wait_for "rating dialog" 20 145 455 "$button" 200 455 "$button" 224 455 "$face"
click 178 480
wait_for "comment field" 20 60 470 1A1F33
click 270 480
# Typed at once, as a player does: no key of the frame of the focusing click is lost.
comment="Too hard at first, then fun!"
xdotool type --delay 60 "$comment"
sleep 0.5
import -window root -crop "${WIDTH}x${HEIGHT}+$X+$Y" "$build/window-shots/rating-by-mouse.png"
xdotool key Return

for _ in $(seq 50); do
  "$build/server/halvo-server" --list-feedback --db "$work/feedback.db" >"$work/feedback.txt"
  [ -s "$work/feedback.txt" ] && break
  sleep 0.2
done
python3 - "$work/feedback.txt" "$comment" <<'PY' || fail "the comment did not arrive as typed"
import json, sys
lines = [json.loads(l) for l in open(sys.argv[1]) if l.strip()]
got = [l.get("content") for l in lines]
if got != [sys.argv[2]]:
    sys.exit(f"the server holds {got!r}, typed {sys.argv[2]!r}")
PY
echo "rating-by-mouse: the typed comment arrived: $comment"
