#!/usr/bin/env bash
# Writes the seed corpus of fuzz_secure_value with the openssl tool: stored texts made the
# way the game stores a save (first byte 0), plain texts (first byte 1) and damaged ones.
set -euo pipefail
out=${1:-$(dirname "$0")/corpus/secure_value}
pass=fuzz-pass-01
mkdir -p "$out"

stored() {  # IV-hex plain-text -> Base64 of IV ‖ DES-CBC(plain)
  local iv=$1 plain=$2 key
  key=$(openssl kdf -keylen 8 -kdfopt digest:SHA1 -kdfopt "pass:$pass" -kdfopt "hexsalt:$iv" \
        -kdfopt iter:1000 PBKDF2 | tr -d ':')
  { printf '%s' "$iv" | xxd -r -p
    printf '%s' "$plain" | openssl enc -des-cbc -K "$key" -iv "$iv" -provider legacy -provider default
  } | base64 -w0
}

seed() { printf "$1" > "$out/$2"; printf '%s' "$3" >> "$out/$2"; }

doc='{"version":3,"stats":[{"id":3,"overall":1250.5}],"money":15,"name":"Zoé"}'
seed '\x00' stored-document "$(stored 0102030405060708 "$doc")"
seed '\x00' stored-empty-object "$(stored a1b2c3d4e5f60718 '{}')"
seed '\x00' stored-empty-text "$(stored 1111111111111111 '')"
seed '\x00' stored-not-json "$(stored 2222222222222222 'plain words, not JSON')"
full=$(stored 0102030405060708 "$doc")
seed '\x00' truncated "${full:0:20}"
seed '\x00' bad-base64 'AAAA*AAAAAAAAAAAAAAAAA=='
seed '\x00' unpadded 'AQIDBAUGBwgJCgsMDQ4PEA'
seed '\x01' plain-document "$doc"
seed '\x01' plain-nested '{"a":[1,2,{"b":[true,false,null]}],"c":"\u00e9\ud83d\ude00"}'
seed '\x01' plain-empty ''
