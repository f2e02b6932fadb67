#!/usr/bin/env bash
# Installs the build in DIR into a temporary DESTDIR, starts the installed game headless,
# checks the desktop entry and the icon, uninstalls, and checks that nothing is left.
set -euo pipefail
dir=${1:?build folder}
here=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
prefix=/opt/halvo-check
root="$tmp/root$prefix"
fail() { echo "check-install: $*" >&2; exit 1; }

DESTDIR="$tmp/root" cmake --install "$dir" --prefix "$prefix" >/dev/null
for f in bin/halvo share/halvo/assets/config.json share/applications/halvo.desktop \
  share/icons/hicolor/256x256/apps/halvo.png; do
  [ -e "$root/$f" ] || fail "$f was not installed"
done
grep -qx "Exec=$prefix/bin/halvo" "$root/share/applications/halvo.desktop" ||
  fail "the desktop entry does not start $prefix/bin/halvo"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$root/share/applications/halvo.desktop"
fi
[ "$(head -c 8 "$root/share/icons/hicolor/256x256/apps/halvo.png" | od -An -tx1 | tr -d ' \n')" = \
  89504e470d0a1a0a ] || fail "the icon is not a PNG"

# Without HALVO_ASSETS the installed game finds its assets beside itself.
env -u HALVO_ASSETS HOME="$tmp/home" XDG_DATA_HOME="$tmp/home/data" ALSOFT_DRIVERS=null \
  "$root/bin/halvo" --headless --mode BasicStage --frames 30 --report >"$tmp/report" ||
  fail "the installed game did not run"
grep -q '"frames":30' "$tmp/report" || fail "the installed game gave no report"
"$root/bin/halvo" --help | grep -q "Exit codes:" || fail "--help has no exit codes"
"$root/bin/halvo" --version | grep -q "^halvo " || fail "--version prints no version"

DESTDIR="$tmp/root" bash "$here/uninstall.sh" "$prefix" >/dev/null
left=$(find "$tmp/root" \( -type f -o -type l \) | head -5)
[ -z "$left" ] || fail "left after uninstall: $left"
echo "check-install: installed, ran, removed cleanly"
