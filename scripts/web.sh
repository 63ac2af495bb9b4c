#!/usr/bin/env bash
# Builds the browser version of the game into build/web/app/, ready to be served as it is:
#   index.html, manifest.webmanifest, sw.js and the page's scripts (from web/), dade.js,
#   dade.wasm, dade.data (the assets, preloaded at /assets), baked/ (the art's atlas pages),
#   icons/ (192 and 512 pixels, and the maskable one) and screenshots/ (for the install prompt).
# Serve it with e.g. `python3 -m http.server --bind 127.0.0.1 -d build/web/app`.
#
# Steps: the libraries for WebAssembly (scripts/web-deps.sh), the native tools that prepare
# the art (render_icon, bake_art, and the game itself for the screenshots, in build/web-native),
# the `web` preset (which bakes the art
# with that bake_art), then the folder. Each says how long it took.
set -euo pipefail

ROOT="$(cd "$(dirname "$0")/.." && pwd)"
cd "$ROOT"
JOBS="${JOBS:-6}"
NATIVE="$ROOT/build/web-native"
WEB="$ROOT/build/web"
APP="$WEB/app"

step_start=$SECONDS
step() {
  echo "web: $1"
  step_start=$SECONDS
}
took() { echo "web:   done in $((SECONDS - step_start)) s"; }

step "the native build's packages"
./scripts/install-deps.sh
took

step "the libraries for WebAssembly (scripts/web-deps.sh)"
./scripts/web-deps.sh
took

step "the native tools (render_icon, bake_art, dade) in build/web-native"
cmake -S . -B "$NATIVE" -DCMAKE_BUILD_TYPE=Release -DDADE_BENCH=OFF >"$ROOT/build/web-native.log" 2>&1 ||
  { tail -n 30 "$ROOT/build/web-native.log"; exit 1; }
cmake --build "$NATIVE" -j"$JOBS" --target render_icon bake_art dade >>"$ROOT/build/web-native.log" 2>&1 ||
  { tail -n 30 "$ROOT/build/web-native.log"; exit 1; }
took

step "the program for WebAssembly (preset web)"
# The web build bakes its art with the native tool, into build/web/assets/baked.
cmake --preset web -DDADE_BAKE_ART_TOOL="$NATIVE/tools/bake_art" >"$ROOT/build/web-configure.log" 2>&1 ||
  { tail -n 30 "$ROOT/build/web-configure.log"; exit 1; }
cmake --build --preset web -j"$JOBS" --target dade
took

step "the app folder build/web/app"
rm -rf "$APP"
mkdir -p "$APP/icons"
cp "$WEB/dade.js" "$WEB/dade.wasm" "$WEB/dade.data" "$APP/"
# The atlas pages, which the page fetches and decodes beside the package (web/index.html).
mkdir -p "$APP/baked"
cp "$WEB"/assets/baked/*.png "$APP/baked/"
for size in 192 512; do
  "$NATIVE/tools/render_icon" "$ROOT/assets/art/dade_icon.svg" "$APP/icons/icon-$size.png" "$size"
done
# Launchers that cut their own shape get the full-bleed one (web/icon-maskable.svg).
"$NATIVE/tools/render_icon" "$ROOT/web/icon-maskable.svg" "$APP/icons/icon-maskable-512.png" 512
# The install prompt shows the game as it is: the lobby and the card table, drawn headless.
mkdir -p "$APP/screenshots"
shots=$(mktemp -d)
for scene in LobbyScene:lobby NorthCardScene:table; do
  DADE_ASSET_DIR="$ROOT/assets" "$NATIVE/dade" --headless --seed 7 --lang en --data-dir "$shots" \
    --scene "${scene%%:*}" --seconds 4 --screenshot "4:$APP/screenshots/${scene##*:}.png" >/dev/null
done
rm -rf "$shots"
if [ -d "$ROOT/web" ]; then
  # The page, its manifest, service worker and scripts; the page's own tests stay behind.
  # The maskable icon's drawing is drawn into icons/ above.
  find "$ROOT/web" -mindepth 1 -maxdepth 1 ! -name test ! -name '*.svg' -exec cp -r {} "$APP/" \;
  # The page starts fetching the atlas pages before the program has read the art's contents.
  pages=$(cd "$APP/baked" && for f in *.png; do printf "'%s', " "$f"; done)
  sed -i "s|^  var ART_PAGES = \[\];.*|  var ART_PAGES = [${pages%, }];|" "$APP/index.html"
  grep -q "^  var ART_PAGES = \['" "$APP/index.html" || { echo "web: index.html has no ART_PAGES line to fill in" >&2; exit 1; }
  # Last: the service worker's list of everything the folder holds, for offline starts.
  ./scripts/web-precache.sh "$APP"
else
  echo "web: no web/ folder yet: the app has no page of its own"
fi
took

# What a browser downloads: each file as gzip -9 would send it.
total=0
echo "web: transfer size (gzip -9 per file):"
while IFS= read -r -d '' f; do
  size=$(gzip -9 -c "$f" | wc -c)
  total=$((total + size))
  printf 'web:   %10d  %s\n' "$size" "${f#"$APP"/}"
done < <(find "$APP" -type f -print0 | sort -z)
awk -v t="$total" 'BEGIN { printf "web: total %d bytes compressed (%.2f MB)\n", t, t / 1000000 }'
echo "web: built $APP"
