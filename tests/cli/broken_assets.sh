#!/usr/bin/env bash
# Starts the game on copies of its assets with one required asset broken: it must say which and
# stop with code 3 (1 when the folder holds no text table, so it is no asset folder at all),
# never sit on a dark screen with success. A text of the wrong type is only
# logged (the label shows empty) and the game runs.
# Usage: broken_assets.sh DADE ASSET_DIR
set -uo pipefail
dade="$1"
assets="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failed=0

check() {  # name, expected code, text the output must hold, command that breaks the copy[, options]
  local name="$1" code="$2" said="$3" breakit="$4" options=(${5:-})
  local copy="$work/$name"
  cp -r "$assets" "$copy"
  (cd "$copy" && eval "$breakit")
  local out rc
  out="$(DADE_ASSET_DIR="$copy" timeout 60 "$dade" --headless --data-dir "$work/data-$name" --seconds 2 "${options[@]}" 2>&1)"
  rc=$?
  if [ "$rc" -ne "$code" ] || ! grep -qF -- "$said" <<<"$out"; then
    echo "FAIL $name: exit $rc (wanted $code), output:"
    echo "$out"
    failed=1
  else
    echo "ok   $name"
  fi
}

check layout_not_json 3 "layout 'north_card'" "echo '{ not json' > layouts/north_card.json"
check card_layout_missing 3 "layout 'card'" "rm layouts/card.json"
check popup_template_missing 3 "layout 'popup_notifi'" "rm layouts/popup_notifi.json"
# Every scene's layout and the templates its code copies are checked, not only the lobby's.
check table_layout_missing 3 "layout 'disk_shake'" "rm layouts/disk_shake.json"
check table_layout_not_json 3 "layout 'disc_shock'" "echo '{ not json' > layouts/disc_shock.json"
check chip_template_not_json 3 "layout 'chip'" "echo '[' > layouts/chip.json"
check chart_template_missing 3 "layout 'chart_point'" "rm layouts/chart_point.json"
# A FIFO in an asset's place is no file to wait on: a layout reads as missing, a picture or a
# sound as absent, and the game never hangs on it.
check layout_fifo 3 "layout 'lobby'" "rm layouts/lobby.json && mkfifo layouts/lobby.json"
check picture_fifo 0 "splash_bg" "rm art/splash_bg.svg && mkfifo art/splash_bg.svg" "--screenshot 1:$work/shot.png"
check music_fifo 0 "music" "rm sounds/music.ogg && mkfifo sounds/music.ogg"
check texts_missing 1 "no game assets found" "rm texts/cod_strings.json"
check texts_not_json 3 "text table 'cod_strings' is not a JSON object" "echo '[1, 2' > texts/cod_strings.json"
check texts_language_not_texts 3 "has no \"en\" texts" \
  "echo '{\"vi\": {\"ok\": \"OK\"}, \"en\": 7}' > texts/cod_strings.json"
check texts_wrong_value_type 0 "not texts under \"en\": load_txt" \
  "sed -i 's/\"load_txt\": *\"[^\"]*\"/\"load_txt\": 5/' texts/cod_strings.json"
exit "$failed"
