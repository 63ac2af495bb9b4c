#!/usr/bin/env bash
# The baked build on copies of its assets with the atlas broken. A damaged or missing art.json
# is said in one line and the game stops with the asset notice (code 3: without the card faces
# there is no game); a missing page is said once per page and the game runs on with those
# pictures empty.
# Usage: broken_baked_art.sh DADE ASSET_DIR
set -uo pipefail
dade="$1"
assets="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failed=0

run() {  # name, command that breaks the copy; sets out and rc
  local copy="$work/$1"
  cp -r "$assets" "$copy"
  (cd "$copy/baked" && eval "$2")
  # A headless run draws only for a screenshot: one is taken so the pictures are asked for.
  out="$(DADE_ASSET_DIR="$copy" timeout 60 "$dade" --headless --data-dir "$work/data-$1" --seconds 3 \
         --screenshot "2.5:$work/shot-$1.png" 2>&1)"
  rc=$?
}

report() {  # name, whether it held
  if [ "$2" = yes ]; then echo "ok   $1"; else echo "FAIL $1: exit $rc, output:"; echo "$out"; failed=1; fi
}

for broken in "echo '{ not json' > art.json" "rm art.json" "echo '{\"format\": 1, \"pages\": [\"../x.png\"], \"pictures\": {}}' > art.json"; do
  run index "$broken"
  lines=$(grep -c "art.json" <<<"$out")
  [ "$rc" -eq 3 ] && [ "$lines" -eq 1 ] && grep -q "cannot start" <<<"$out" && ok=yes || ok=no
  report "index: $broken" "$ok"
  rm -rf "$work/index"
done

run pages "rm page*.png"
said=$(sed -n 's/.*\(page[0-9]*\.png\).*/\1/p' <<<"$out")
[ "$rc" -eq 0 ] && [ -n "$said" ] && [ -z "$(sort <<<"$said" | uniq -d)" ] && ok=yes || ok=no
report "pages missing" "$ok"
exit "$failed"
