#!/usr/bin/env bash
# Builds the Debian package from a copy of the source tree, removes the copy, unpacks the
# package into a scratch root and runs the installed game from /tmp: with no source tree left
# at the path compiled into the program, the game can only find its assets in share/dade.
# The package is kept in build/package/.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
started=$SECONDS
repo="$PWD"
work="$(mktemp -d /tmp/dade-package.XXXXXX)"
trap 'rm -rf "$work"' EXIT
fail() { echo "test-package: $*" >&2; exit 1; }

src="$work/src"
mkdir -p "$src"
tar --exclude=./build --exclude=./.git -cf - . | tar -xf - -C "$src"
cmake -S "$src" -B "$src/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDADE_BENCH=OFF \
  -DDADE_INSTALL_BINDIR=games -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
cmake --build "$src/build" -j"$(nproc)" --target dade dade_desktop_files
# What the game draws from its own tree; the installed game must draw the same.
shot_args=(--headless --seed 1 --lang en --seconds 5 --screenshot "4.5:$work/reference.png")
"$src/build/dade" "${shot_args[@]}" --data-dir "$work/data-ref" 2>/dev/null
(cd "$src/build" && cpack -G DEB >/dev/null)
deb="$(ls "$src"/build/dade_*.deb)"
mkdir -p "$repo/build/package"
cp "$deb" "$repo/build/package/"
deb="$repo/build/package/$(basename "$deb")"
rm -rf "$src"

depends="$(dpkg-deb -f "$deb" Depends)"
for needed in libsdl2-2.0-0 libsdl2-ttf libsdl2-image libsdl2-mixer librsvg2 libcairo2 libfontconfig1 \
              libsqlite3 gnome-cards-data fonts-dejavu-core fontconfig; do
  [[ "$depends" == *"$needed"* ]] || fail "the package does not depend on $needed: $depends"
done
# And each of them is a package apt can give this machine.
apt-get install -s -qq "$deb" >/dev/null || fail "apt cannot satisfy the package's dependencies"

root="$work/root"
dpkg -x "$deb" "$root"
desktop-file-validate "$root"/usr/share/applications/com.orvek.dade.desktop
appstreamcli validate --no-net --pedantic "$root"/usr/share/metainfo/com.orvek.dade.metainfo.xml >/dev/null
for size in 16 24 32 48 64 128 256 512; do
  [ -s "$root/usr/share/icons/hicolor/${size}x${size}/apps/com.orvek.dade.png" ] || fail "no ${size}px icon"
done
[ -s "$root/usr/share/man/man6/dade.6.gz" ] || fail "no man page"

cd "$work"
game="$root/usr/games/dade"
shot_args[-1]="4.5:$work/shot.png"
env -u DADE_ASSET_DIR "$game" "${shot_args[@]}" --data-dir "$work/data" 2>"$work/log" || fail "the installed game failed: $(cat "$work/log")"
if grep -Ei "missing|cannot|not found" "$work/log"; then fail "the installed game missed some of its files"; fi
[ -s "$work/shot.png" ] || fail "no screenshot"
size="$(od -An -tu1 -j16 -N8 "$work/shot.png" | awk '{print $3*256+$4 "x" $7*256+$8}')"
[ "$size" = 1280x720 ] || fail "the screenshot is $size, not 1280x720"
cmp -s "$work/reference.png" "$work/shot.png" || fail "the installed game draws another picture than the build tree's"

# Without share/dade it says in one line where it looked; an override wins over every place.
mv "$root/usr/share/dade" "$root/usr/share/dade-elsewhere"
if env -u DADE_ASSET_DIR "$game" --headless --seconds 1 2>"$work/log"; then fail "ran without assets"; fi
grep -q "no game assets found (looked in $root/usr/games/assets, $root/usr/share/dade, " "$work/log" ||
  fail "unclear message without assets: $(cat "$work/log")"
[ "$(wc -l <"$work/log")" -eq 1 ] || fail "more than one line without assets: $(cat "$work/log")"
DADE_ASSET_DIR="$root/usr/share/dade-elsewhere" "$game" "${shot_args[@]}" --data-dir "$work/data-override" 2>/dev/null
cmp -s "$work/reference.png" "$work/shot.png" || fail "the game draws another picture from DADE_ASSET_DIR"

echo "test-package: $(basename "$deb") ($(du -k "$deb" | cut -f1) KiB) installs and runs; $((SECONDS - started)) s"
