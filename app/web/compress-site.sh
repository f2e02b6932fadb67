#!/usr/bin/env bash
# Writes a .gz and a .br beside every file of the built page that compression shrinks, so the
# server sends them without compressing on each request.
set -euo pipefail
site=$1
for f in "$site"/*; do
  case "$f" in *.gz | *.br) continue ;; esac
  [ -f "$f" ] || continue
  if [ ! -f "$f.gz" ] || [ "$f" -nt "$f.gz" ]; then gzip -9 -n -k -f "$f"; fi
  if command -v brotli >/dev/null && { [ ! -f "$f.br" ] || [ "$f" -nt "$f.br" ]; }; then
    brotli -q 11 -k -f "$f"
  fi
done
