#!/usr/bin/env bash
# Installs the Debian packages the build needs, only when some are missing.
set -euo pipefail

packages=(
  g++ cmake make pkg-config clang-format
  clang libclang-rt-14-dev
  libbox2d-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev
  libopenal-dev libfontconfig-dev fonts-dejavu-core
  libpng-dev
  libssl-dev openssl nlohmann-json3-dev libcurl4-openssl-dev
  libcpp-httplib-dev libboost-dev libsqlite3-dev libpq-dev postgresql
  libfmt-dev libspdlog-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing missing packages: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
# Another install (an unattended upgrade, a second build) may hold the package manager's lock:
# apt waits for it up to the timeout instead of failing at once. Older apt versions ignore the
# option for the package lists, so a run that still meets a lock is tried again.
wait_seconds=${HALVO_APT_LOCK_WAIT:-600}
apt_get() {
  local deadline=$((SECONDS + wait_seconds)) log
  log=$(mktemp)
  until "${sudo_cmd[@]}" apt-get -o "DPkg::Lock::Timeout=$wait_seconds" "$@" 2>"$log"; do
    if ! grep -qi 'lock' "$log" || [ "$SECONDS" -ge "$deadline" ]; then
      cat "$log" >&2
      rm -f "$log"
      return 1
    fi
    echo "Waiting for another package install to finish..."
    sleep 5
  done
  cat "$log" >&2
  rm -f "$log"
}
apt_get update -q
apt_get install -y -q --no-install-recommends "${missing[@]}"
