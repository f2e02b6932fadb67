#!/usr/bin/env bash
# Prepares the browser build: installs the compiler and the test browser when missing, then
# builds the libraries the game links from Debian's own source packages with emscripten, once,
# into a cache folder outside the checkout. Prints that folder (the prefix to build against) on
# its last line of standard output.
#
# The cache is keyed by the source packages' versions and the compiler's version: a later run
# whose key matches reuses it without compiling anything. Each library's build is stamped with
# a digest of its recipe below, so a changed recipe rebuilds that library alone. Set HALVO_WEB_CACHE to
# move the cache, HALVO_WEB_JOBS to choose the build's parallelism.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
cache_root=${HALVO_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/halvo-web}
jobs=${HALVO_WEB_JOBS:-$(nproc)}
log() { echo "web-deps: $*" >&2; }

# --- the tools ---------------------------------------------------------------------------
tools=(emscripten node-acorn chromium dpkg-dev debian-archive-keyring cmake make pkg-config
       tcl fonts-dejavu-core nlohmann-json3-dev gzip brotli)
missing=()
for p in "${tools[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  log "installing missing packages: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=600 update -q >&2
  "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y -q --no-install-recommends \
    "${missing[@]}" >&2
fi
# emcc's JavaScript optimiser needs Debian's acorn even when `node` on the path is another one.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

# --- the source packages -----------------------------------------------------------------
# Only what the game links: the window's SDL2 with its text and picture parts (and their
# FreeType, PNG and zlib), the physics, the local store, the save's crypto and formatting.
sources=(zlib libpng1.6 freetype libsdl2 libsdl2-ttf libsdl2-image box2d sqlite3 openssl fmtlib)

# A source list of our own, made from the archive this system already installs from, so the
# system's package set-up stays as it is.
apt_dir=$cache_root/apt
mkdir -p "$apt_dir/lists/partial" "$apt_dir/archives/partial"
codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
archive=$(apt-get indextargets --format '$(BASE_URI) $(RELEASE) $(COMPONENT)' 'Created-By: Packages' \
  | awk -v rel="$codename" '$2 == rel && $3 == "main" {print $1; exit}')
archive=${archive%/dists/*}
if [ -z "$archive" ]; then
  log "no '$codename main' archive in this system's package sources"
  exit 1
fi
echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $archive $codename main" \
  >"$apt_dir/sources.list"
apt_opts=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o Dir::Etc::SourceParts=/dev/null
          -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir")
if ! apt-get "${apt_opts[@]}" update -q >"$apt_dir/update.log" 2>&1; then
  if ! ls "$apt_dir"/lists/*Sources* >/dev/null 2>&1; then
    cat "$apt_dir/update.log" >&2
    log "cannot read the source package index"
    exit 1
  fi
  log "source index not refreshed (offline?); using the one read earlier"
fi

source_version() {
  apt-cache "${apt_opts[@]}" showsrc "$1" 2>/dev/null \
    | awk '/^Package:/ {p=$2} /^Version:/ && p=="'"$1"'" {print $2}' | sort -V | tail -n 1
}
declare -A version
key_text="emcc $(emcc --version | sed -n 1p)"
for s in "${sources[@]}"; do
  version[$s]=$(source_version "$s")
  [ -n "${version[$s]}" ] || { log "no source package '$s'"; exit 1; }
  key_text+=$'\n'"$s ${version[$s]}"
done
key=$(printf '%s' "$key_text" | sha256sum | cut -c1-16)
root=$cache_root/$key
prefix=$root/prefix
mkdir -p "$root/src" "$prefix" "$root/stamps"
printf '%s\n' "$key_text" >"$root/key.txt"

fetch() {  # unpacks source package $1 into $root/src/$1 and prints that folder
  local s=$1 dir=$root/src/$1
  if [ ! -d "$dir" ]; then
    local dl=$root/download/$s
    rm -rf "$dl" && mkdir -p "$dl"
    (cd "$dl" && apt-get "${apt_opts[@]}" source --download-only -q "$s=${version[$s]}" >&2)
    dpkg-source --no-check -x "$dl"/*.dsc "$dir.tmp" >&2
    mv "$dir.tmp" "$dir"
  fi
  echo "$dir"
}

cmake_build() {  # cmake_build SRC_DIR [cmake options...]
  local src=$1
  shift
  local bdir=$root/build/$(basename "$src")
  rm -rf "$bdir"
  emcmake cmake -S "$src" -B "$bdir" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_POLICY_DEFAULT_CMP0077=NEW "$@" >&2
  cmake --build "$bdir" -j "$jobs" >&2
  cmake --install "$bdir" >&2
}

build_zlib() {
  local src
  src=$(fetch zlib)
  (cd "$src" && emconfigure ./configure --static --prefix="$prefix" >&2 &&
    emmake make -j "$jobs" libz.a >&2 && emmake make install >&2)
}
build_libpng1.6() {
  cmake_build "$(fetch libpng1.6)" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF \
    -DPNG_EXECUTABLES=OFF -DPNG_BUILD_ZLIB=OFF -DZLIB_ROOT="$prefix"
}
build_freetype() {
  cmake_build "$(fetch freetype)" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_PNG=ON -DFT_REQUIRE_ZLIB=ON -DZLIB_ROOT="$prefix"
}
build_libsdl2() {
  cmake_build "$(fetch libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
}
build_libsdl2-ttf() {
  cmake_build "$(fetch libsdl2-ttf)" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
    -DSDL2TTF_SAMPLES=OFF
}
build_libsdl2-image() {
  # PNG alone: the game draws its art in code and only writes screenshots.
  local off=()
  for f in AVIF BMP GIF JPG JXL LBM PCX PNM QOI SVG TGA TIF WEBP XCF XPM XV; do
    off+=(-DSDL2IMAGE_$f=OFF)
  done
  cmake_build "$(fetch libsdl2-image)" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
    -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON "${off[@]}"
}
build_box2d() {
  cmake_build "$(fetch box2d)" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF \
    -DBOX2D_BUILD_DOCS=OFF
}
build_sqlite3() {
  # The amalgamation is made with the host's compiler and tclsh, then compiled by emcc.
  local src bdir=$root/build/sqlite3
  src=$(fetch sqlite3)
  mkdir -p "$bdir"
  if [ ! -f "$bdir/sqlite3.c" ]; then
    (cd "$bdir" && "$src/configure" --disable-tcl --disable-readline >&2 && make sqlite3.c >&2)
  fi
  emcc -O2 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DQS=0 \
    -c "$bdir/sqlite3.c" -o "$bdir/sqlite3.o" >&2
  mkdir -p "$prefix/lib" "$prefix/include"
  rm -f "$prefix/lib/libsqlite3.a"
  emar rcs "$prefix/lib/libsqlite3.a" "$bdir/sqlite3.o"
  cp "$bdir/sqlite3.h" "$src/src/sqlite3ext.h" "$prefix/include/" 2>/dev/null ||
    cp "$bdir/sqlite3.h" "$prefix/include/"
}
build_openssl() {
  # libcrypto alone, with the legacy provider built in (the save's DES lives there).
  local src
  src=$(fetch openssl)
  (cd "$src" && emconfigure ./Configure linux-generic32 --prefix="$prefix" --libdir=lib \
    no-asm no-threads no-shared no-module no-dso no-engine no-sock no-tests no-ui-console \
    no-afalgeng no-async no-cms no-ocsp no-ts no-srp no-ct no-cmp no-comp >&2)
  (cd "$src" && emmake make -j "$jobs" CROSS_COMPILE= build_generated >&2 &&
    emmake make -j "$jobs" CROSS_COMPILE= libcrypto.a >&2)
  mkdir -p "$prefix/lib" "$prefix/include"
  cp "$src/libcrypto.a" "$prefix/lib/"
  cp -r "$src/include/openssl" "$prefix/include/"
}
build_fmtlib() {
  cmake_build "$(fetch fmtlib)" -DFMT_TEST=OFF -DFMT_DOC=OFF -DFMT_INSTALL=ON
}

start=$SECONDS
for s in "${sources[@]}"; do
  stamp=$root/stamps/$s.$( (declare -f "build_$s"; declare -f cmake_build) | sha256sum | cut -c1-12)
  if [ ! -f "$stamp" ]; then
    t=$SECONDS
    log "$s ${version[$s]}"
    "build_$s"
    rm -f "$root/stamps/$s".*
    touch "$stamp"
    log "$s built in $((SECONDS - t)) s"
  fi
done
# nlohmann-json is a header-only library: its -dev package's headers serve the browser too.
mkdir -p "$prefix/include"
cp -r /usr/include/nlohmann "$prefix/include/"
if [ $((SECONDS - start)) -gt 1 ]; then
  log "libraries ready in $((SECONDS - start)) s"
  # Builds for other versions are of no more use (a cache that CI keeps stays small).
  for other in "$cache_root"/*/key.txt; do
    [ "$(dirname "$other")" = "$root" ] || rm -rf "$(dirname "$other")"
  done
fi
echo "$prefix"
