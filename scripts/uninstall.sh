#!/usr/bin/env bash
# Removes what `make install` put under DESTDIR/PREFIX (the same layout as app/CMakeLists.txt:
# the binaries, the assets, the desktop entry and the icon), and the folders that only held them.
set -euo pipefail
prefix=${1:-/usr/local}
root="${DESTDIR:-}$prefix"
rm -f "$root/bin/halvo" "$root/bin/halvo-server" "$root/share/applications/halvo.desktop" \
  "$root/share/icons/hicolor/256x256/apps/halvo.png"
rm -rf "$root/share/halvo"
# Folders the install may have made, deepest first; a folder that holds anything else stays.
for dir in share/icons/hicolor/256x256/apps share/icons/hicolor/256x256 share/icons/hicolor \
  share/icons share/applications; do
  rmdir "$root/$dir" 2>/dev/null || true
done
echo "halvo removed from $root"
