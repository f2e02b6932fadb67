#!/usr/bin/env bash
# Writes a .gz and a .br beside every file of the built page, so the
# server sends them without compressing on each request.
set -euo pipefail
site=$1
for f in "$site"/*; do
  case "$f" in *.gz | *.br | *.tmp) continue ;; esac
  [ -f "$f" ] || continue
  # Each written aside and renamed, so an interrupted build never leaves a torn one behind
  # that looks newer than its file.
  if [ ! -f "$f.gz" ] || [ "$f" -nt "$f.gz" ]; then
    gzip -9 -n -c "$f" >"$f.gz.tmp" && mv "$f.gz.tmp" "$f.gz"
  fi
  if command -v brotli >/dev/null && { [ ! -f "$f.br" ] || [ "$f" -nt "$f.br" ]; }; then
    brotli -q 11 -c "$f" >"$f.br.tmp" && mv "$f.br.tmp" "$f.br"
  fi
done
