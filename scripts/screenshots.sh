#!/usr/bin/env bash
# Retakes the store screenshots in packaging/screenshots with the game's own headless run:
# seeded, on a fresh save file, so the pictures only change when the game does.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${BUILD:-build/default}"
if [ "$build" = build/default ]; then
  cmake --preset default >/dev/null
  cmake --build --preset default -j"$(nproc)" --target dade
fi
out=packaging/screenshots
mkdir -p "$out"
shot() {  # shot <file> <time> <dade arguments...>
  local file="$1" time="$2" data
  shift 2
  data="$(mktemp -d)"
  "$build/dade" --headless --seed 1 --data-dir "$data" --screenshot "$time:$out/$file" "$@" 2>/dev/null
  rm -rf "$data"
}
shot lobby-en.png 4.5 --lang en --seconds 5
shot lobby-vi.png 4.5 --lang vi --seconds 5
shot tienlen-en.png 35 --lang en --scene NorthCardScene --autoplay --seconds 35
ls -l "$out"
