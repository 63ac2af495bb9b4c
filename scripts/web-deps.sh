#!/usr/bin/env bash
# Builds the libraries the browser build links, for WebAssembly, from Debian's own source
# packages: SDL2, SDL2_ttf (with FreeType), SDL2_image, SDL2_mixer and SQLite, plus
# nlohmann-json's headers as Debian installs them. Emscripten itself comes from Debian too.
# Nothing is fetched from anywhere but Debian's archive; Emscripten's ports are not used.
#
# Everything lands in build/web-deps/ (sources, build trees, Emscripten's cache, and the
# prefix the `web` preset searches). Idempotent: prefix/DONE marks a finished prefix, and each
# library that is already installed there is skipped when a run is resumed.
set -euo pipefail

ROOT="$(cd "$(dirname "$0")/.." && pwd)"
W="$ROOT/build/web-deps"
PREFIX="$W/prefix"
SRC="$W/src"
BLD="$W/build"
JOBS="${JOBS:-6}"

if [ -f "$PREFIX/DONE" ]; then
  echo "web-deps: ready in $PREFIX"
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

# --- The toolchain, and what the source packages need to unpack and generate --------------
PACKAGES=(emscripten binaryen dpkg-dev tcl pkg-config cmake make nlohmann-json3-dev fonts-dejavu-core)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "web-deps: installing ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# --- A deb-src entry for the archive this machine already uses ------------------------------
have_deb_src() {
  grep -rqsE '^[[:space:]]*Types:.*\bdeb-src\b' /etc/apt/sources.list.d/*.sources 2>/dev/null ||
    grep -rqsE '^[[:space:]]*deb-src[[:space:]]' /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null
}
if ! have_deb_src; then
  # The same URIs, suites and components as the binary entries, in the same (deb822) form.
  src_list=/etc/apt/sources.list.d/dade-deb-src.sources
  tmp="$(mktemp)"
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    grep -qE '^Types:.*\bdeb\b' "$f" || continue
    sed -E 's/^Types:.*$/Types: deb-src/' "$f" >>"$tmp"
    echo >>"$tmp"
  done
  if [ -f /etc/apt/sources.list ]; then
    # An old one-line list: its deb lines, as deb-src.
    grep -E '^[[:space:]]*deb[[:space:]]' /etc/apt/sources.list | sed -E 's/^[[:space:]]*deb[[:space:]]/deb-src /' \
      >"$tmp.list" || true
    [ -s "$tmp.list" ] && $SUDO install -m 644 "$tmp.list" /etc/apt/sources.list.d/dade-deb-src.list
    rm -f "$tmp.list"
  fi
  if [ -s "$tmp" ]; then $SUDO install -m 644 "$tmp" "$src_list"; fi
  rm -f "$tmp"
  echo "web-deps: added a deb-src entry; updating the lists"
  $SUDO apt-get update -qq
fi

# --- Emscripten, with its cache inside the tree ----------------------------------------------
export EM_CACHE="$W/em-cache"
# Debian freezes its system-wide cache; ours starts as a copy of it and may grow.
export EM_FROZEN_CACHE=""
# Debian's Emscripten finds its JavaScript helpers (acorn) among Debian's node modules, which a
# node from elsewhere does not search by itself.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
if [ ! -f "$EM_CACHE/.seeded" ]; then
  rm -rf "$EM_CACHE"
  mkdir -p "$EM_CACHE"
  cp -a /usr/share/emscripten/cache/. "$EM_CACHE/"
  rm -f "$EM_CACHE/cache.lock"
  touch "$EM_CACHE/.seeded"
fi

mkdir -p "$SRC" "$BLD" "$PREFIX"

# Unpacks Debian's source package $1 (patches applied) and prints its folder.
source_of() {
  local pkg="$1" dir
  dir="$(find "$SRC" -maxdepth 1 -mindepth 1 -type d -name "$pkg-[0-9]*" | head -n1)"
  if [ -z "$dir" ]; then
    (cd "$SRC" && apt-get source -qq "$pkg" >&2)
    dir="$(find "$SRC" -maxdepth 1 -mindepth 1 -type d -name "$pkg-[0-9]*" | head -n1)"
  fi
  [ -n "$dir" ] || { echo "web-deps: no source for $pkg" >&2; exit 1; }
  echo "$dir"
}

CMAKE_COMMON=(
  -DCMAKE_BUILD_TYPE=Release
  -DCMAKE_INSTALL_PREFIX="$PREFIX"
  -DCMAKE_PREFIX_PATH="$PREFIX"
  -DCMAKE_FIND_ROOT_PATH="$PREFIX"
  -DBUILD_SHARED_LIBS=OFF
  -DCMAKE_C_FLAGS="-O2"
)
export PKG_CONFIG_LIBDIR="$PREFIX/lib/pkgconfig"
unset PKG_CONFIG_PATH

# Builds and installs source package $1 with CMake unless $PREFIX/$2 is there already.
cmake_lib() {
  local pkg="$1" marker="$2"
  shift 2
  if [ -e "$PREFIX/$marker" ]; then
    echo "web-deps: $pkg already installed"
    return
  fi
  local dir start
  dir="$(source_of "$pkg")"
  start=$SECONDS
  echo "web-deps: building $pkg"
  rm -rf "$BLD/$pkg"
  emcmake cmake -S "$dir" -B "$BLD/$pkg" -G "Unix Makefiles" "${CMAKE_COMMON[@]}" "$@" >"$BLD/$pkg.log" 2>&1 ||
    { tail -n 40 "$BLD/$pkg.log"; exit 1; }
  { cmake --build "$BLD/$pkg" -j"$JOBS" && cmake --install "$BLD/$pkg"; } >>"$BLD/$pkg.log" 2>&1 ||
    { tail -n 40 "$BLD/$pkg.log"; exit 1; }
  echo "web-deps: $pkg done in $((SECONDS - start)) s"
}

cmake_lib libsdl2 lib/libSDL2.a \
  -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_TESTS=OFF

# FreeType for SDL2_ttf: TrueType outlines only, none of its optional companions.
cmake_lib freetype lib/libfreetype.a \
  -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON

cmake_lib libsdl2-ttf lib/libSDL2_ttf.a \
  -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF

# PNG through the stb decoder Debian's source keeps (and miniz for saving): no libpng, no zlib.
cmake_lib libsdl2-image lib/libSDL2_image.a \
  -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
  -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_AVIF=OFF \
  -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_PNG_SAVE=ON

# WAV effects and the Ogg music loop through the built-in decoders (stb_vorbis): no libvorbis.
cmake_lib libsdl2-mixer lib/libSDL2_mixer.a \
  -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
  -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_WAVE=ON -DSDL2MIXER_CMD=OFF

# SQLite: the amalgamation is generated from Debian's full source tree with the host's tools,
# then compiled for WebAssembly. One thread, no extensions to load.
if [ ! -e "$PREFIX/lib/libsqlite3.a" ]; then
  dir="$(source_of sqlite3)"
  start=$SECONDS
  echo "web-deps: building sqlite3"
  rm -rf "$BLD/sqlite3"
  mkdir -p "$BLD/sqlite3"
  (cd "$BLD/sqlite3" && "$dir/configure" --disable-tcl >"$BLD/sqlite3.log" 2>&1 && make sqlite3.c >>"$BLD/sqlite3.log" 2>&1) ||
    { tail -n 40 "$BLD/sqlite3.log"; exit 1; }
  (cd "$BLD/sqlite3" &&
    emcc -O2 -c sqlite3.c -o sqlite3.o -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION \
      -DSQLITE_DEFAULT_FOREIGN_KEYS=1 -DSQLITE_DQS=0 &&
    emar rcs libsqlite3.a sqlite3.o) >>"$BLD/sqlite3.log" 2>&1 || { tail -n 40 "$BLD/sqlite3.log"; exit 1; }
  version="$(cat "$dir/VERSION")"
  install -D -m 644 "$BLD/sqlite3/sqlite3.h" "$PREFIX/include/sqlite3.h"
  install -D -m 644 "$dir/src/sqlite3ext.h" "$PREFIX/include/sqlite3ext.h" 2>/dev/null ||
    install -D -m 644 "$BLD/sqlite3/sqlite3ext.h" "$PREFIX/include/sqlite3ext.h" 2>/dev/null || true
  install -D -m 644 "$BLD/sqlite3/libsqlite3.a" "$PREFIX/lib/libsqlite3.a"
  cat >"$PREFIX/lib/pkgconfig/sqlite3.pc" <<EOF
prefix=$PREFIX
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: SQLite
Description: SQL database engine
Version: $version
Libs: -L\${libdir} -lsqlite3
Cflags: -I\${includedir}
EOF
  echo "web-deps: sqlite3 done in $((SECONDS - start)) s"
fi

# The satellite libraries install a pkg-config file only when built shared: the project finds
# them through pkg-config, so the static ones get theirs here.
pc_file() {
  local name="$1" lib="$2" version="$3" requires="$4"
  cat >"$PREFIX/lib/pkgconfig/$name.pc" <<EOF
prefix=$PREFIX
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: $name
Description: $name for WebAssembly, built from Debian's source
Version: $version
Requires: $requires
Libs: -L\${libdir} -l$lib
Cflags: -I\${includedir}/SDL2
EOF
}
version_of() { basename "$(source_of "$1")" | sed -E "s/^$1-([0-9.]+).*/\1/"; }
pc_file SDL2_ttf SDL2_ttf "$(version_of libsdl2-ttf)" "sdl2 freetype2"
pc_file SDL2_image SDL2_image "$(version_of libsdl2-image)" "sdl2"
pc_file SDL2_mixer SDL2_mixer "$(version_of libsdl2-mixer)" "sdl2"

# nlohmann-json is headers only: Debian's installed copy, with its CMake package files.
mkdir -p "$PREFIX/include" "$PREFIX/share/cmake"
cp -a /usr/include/nlohmann "$PREFIX/include/"
cp -a /usr/share/cmake/nlohmann_json "$PREFIX/share/cmake/"

date -u +%Y-%m-%dT%H:%M:%SZ >"$PREFIX/DONE"
echo "web-deps: ready in $PREFIX"
