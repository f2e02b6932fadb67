#!/usr/bin/env bash
# Draws every screen of the game in a real window, in English and French, at the phone sizes
# 540x960 and 1080x1920, into OUT (default build/screens): OUT/<screen>-<lang>-<size>.png.
# Usage: scripts/screens.sh [OUT] [BUILD]; SCREENS_ONLY=REGEX draws only the screens it matches.
set -euo pipefail
out=${1:-build/screens}
build=${2:-build}
game="$build/app/halvo"
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export ALSOFT_DRIVERS=null HOME="$work/home" XDG_DATA_HOME="$work/xdg"

# A data folder whose player has seen the notice and finished the tutorial, level 1 on the way to 2, 40 stars.
# With "drag": simplified controls off. With "gear": the combo meter and a preview of three.
# With "rich": level 12, 100 stars, six achievements unlocked, 4000 s played and the social
# service allowed (the progress pages' screens).
returning_player() {
  local dir=$1 profile=${2:-}
  rm -rf "$dir"
  "$game" --data-dir "$dir" --export-save "$work/fresh.json" >/dev/null
  python3 - "$work/fresh.json" "$work/returning.json" "$profile" <<'PY'
import json, sys
doc = json.load(open(sys.argv[1]))
s = doc["GameSettings"]
s["BoolsValues"][s["BoolsKeys"].index("HasUserFinishedTutorial")] = True
doc["XpManager"]["xp"] = 1.6
doc["IapMoney"]["Value"] = 40
if sys.argv[3] == "aid":
    s["BoolsValues"][s["BoolsKeys"].index("ColourBlindAid")] = True
if sys.argv[3] == "drag":
    s["BoolsValues"][s["BoolsKeys"].index("SimplifiedGameplay")] = False
if sys.argv[3] == "gear":
    # The combo meter's first rank and three ranks of the preview, owned and on.
    for r in doc.get("Reward", {}).get("objectList", []):
        r["shownAsNew"] = True
        if (r["id"], r["rank"]) in [(101, 1), (1108, 1), (1108, 2), (1108, 3)]:
            r["bought"] = r["active"] = True
if sys.argv[3] == "rater":
    # Five minutes played and never asked: the rating dialog opens after the next game.
    for t in doc.get("TrackableInt", {}).get("objectList", []):
        if t["id"] == 4:
            t["overall"] = 400.0
if sys.argv[3] == "rich":
    doc["XpManager"]["xp"] = 12.0
    doc["IapMoney"]["Value"] = 100
    for r in doc.get("Reward", {}).get("objectList", []):
        r["shownAsNew"] = True  # announced already: no dialogs over the pages
    # Some achievements unlocked (in full colour among the dimmed ones), an hour and a bit played.
    for a in doc.get("Achievement", {}).get("objectList", []):
        if (a["id"], a["rank"]) in [(1, 1), (2, 1), (4, 1), (4, 2), (4, 3), (101, 1)]:
            a["unlocked"] = True
    for t in doc.get("TrackableInt", {}).get("objectList", []):
        if t["id"] == 4:
            t["overall"] = 4000.0
    if "isGooglePlayAllowed" in s["BoolsKeys"]:
        s["BoolsValues"][s["BoolsKeys"].index("isGooglePlayAllowed")] = True
json.dump(doc, open(sys.argv[2], "w"))
PY
  "$game" --data-dir "$dir" --import-save "$work/returning.json" >/dev/null
}

declare -A comment=([en]='Too hard at first, then fun' [fr]='Trop dur au début, puis amusant')

# shoot NAME AT SCRIPT [ARGS...]: one picture per language and size; @COMMENT@ in SCRIPT is
# the comment typed in that language.
shoot() {
  local name=$1 at=$2 script=$3
  shift 3
  [[ -z ${SCREENS_ONLY:-} || $name =~ $SCREENS_ONLY ]] || return 0
  for lang in en fr; do
    # A comment typed in a script is written in the screen's language.
    printf '%b' "${script//@COMMENT@/${comment[$lang]}}" >"$work/$name.txt"
    for size in 540x960 1080x1920; do
      local data="$work/data-$name-$lang-$size"
      if [[ $name == first-* ]]; then
        rm -rf "$data"
      elif [[ $name == rich-* ]]; then
        returning_player "$data" rich
      elif [[ $name == *aid* ]]; then
        returning_player "$data" aid
      elif [[ $name == drag-* ]]; then
        returning_player "$data" drag
      elif [[ $name == gear-* ]]; then
        returning_player "$data" gear
      elif [[ $name == rating-* ]]; then
        returning_player "$data" rater
      else
        returning_player "$data"
      fi
      LANG="${lang}_FR.UTF-8" LC_ALL= LC_MESSAGES= "$game" --data-dir "$data" --size "$size" \
        --fixed-delta --input "$work/$name.txt" "$@" \
        --screenshot "$out/$name-$lang-$size.png" --screenshot-at "$at" >/dev/null 2>"$work/err" ||
        { echo "screens: $name $lang $size failed:" >&2; cat "$work/err" >&2; exit 1; }
    done
  done
  echo "screens: $name"
}

ok='0.3 tap GdprConsentOk\n'
shoot first-start 1.0 ''
shoot first-howtoplay 1.5 "$ok"
shoot menu 1.5 "$ok"
shoot panel-modes 2.0 "${ok}0.8 tap Menu/Play\n"
for panel in Settings Language Achievements Rewards Daily; do
  shoot "panel-${panel,,}" 2.0 "${ok}0.8 tap Menu/$panel\n"
done
shoot quit-question 1.6 "${ok}1.0 back\n"
shoot social-disabled 1.8 "${ok}1.0 tap Menu/Leaderboards\n"
shoot match 3.0 '' --mode BasicStage --seed 4
shoot pause 3.0 '2.0 back\n' --mode BasicStage --seed 4
shoot pause-quit 3.0 '2.0 back\n2.3 wait Hud/Quit\n2.4 tap Hud/Quit\n' --mode BasicStage --seed 4
# The hold scheme's hint and four hearts; the drag scheme's hint; a preview of three and the
# combo after two quick removals (at about 39.4 s).
shoot match-hold 1.5 '' --mode HoldStage --seed 4
shoot drag-match 1.5 '' --mode BasicStage --seed 4
shoot gear-match 40.0 '' --mode BasicStage --seed 5
shoot gameover 29 '' --mode BasicSA --seed 4
# Level 12: the statistics count, and every one of the match is on the game over.
shoot rich-gameover 31 '' --mode BasicSA --seed 4
shoot leaderboard 31 '29.5 tap GameOver/Leaderboard\n' --mode BasicSA --seed 4
shoot first-howtoplay-last 3.0 "${ok}0.5 tap HowToPlay/Next\n0.9 tap HowToPlay/Next\n1.3 tap HowToPlay/Next\n1.7 tap HowToPlay/Next\n2.1 tap HowToPlay/Next\n"
shoot debug-lock 2.5 "${ok}1.0 tap Debug/Open\n1.2 tap Debug/Open\n1.4 tap Debug/Open\n"
shoot match-colour-aid 5.0 '0.5 wait ConfirmBox/IapYes\n1.0 tap ConfirmBox/IapYes\n' --mode Classic8SA --seed 4
shoot rich-rewards 2.5 "${ok}0.8 tap Menu/Rewards\n"
shoot rich-rewards-buy 3.5 "${ok}0.8 tap Menu/Rewards\n2.5 tap Rewards/1101-1/Buy\n"
shoot rich-achievements 2.5 "${ok}0.8 tap Menu/Achievements\n"
shoot rich-social-leaderboards 2.0 "${ok}0.8 tap Menu/Leaderboards\n"
shoot rich-social-trophies 2.0 "${ok}0.8 tap Menu/Trophies\n"
shoot rich-modes 2.5 "${ok}0.8 tap Menu/Play\n"
# Late enough for the reward banner of the level-12 player to have gone.
shoot rich-saved-games 7.0 "${ok}0.8 tap Menu/Trophies\n1.4 wait Social/SavedGames\n1.6 tap Social/SavedGames\n"
shoot pause-daily 3.0 '2.0 back\n' --mode BasicSA --seed 4
# The rating dialog after a game: the data folder never saw the privacy notice, which the menu
# shows over the dialog, so it is acknowledged first; then a low rating and a typed comment.
shoot rating-comment 34 '0 wait GameOver/Menu 120\n0.5 tap GameOver/Menu\n0.6 wait GdprConsentOk\n0.8 tap GdprConsentOk\n0.9 wait RateStar2\n1.0 tap RateStar2\n1.3 wait RateComment\n1.5 tap RateComment\n1.7 type @COMMENT@\n' --mode BasicSA --seed 4
