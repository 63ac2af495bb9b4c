#!/usr/bin/env bash
# Crash consistency: plays one save file by itself and kills the game with SIGKILL again and
# again: at random moments of the card table, right after a save at the betting tables (a
# betting close commits the stakes, a settlement the returns), and in the lobby while it claims
# the online-time gift, watches reward videos and spins the wheel (--scene LobbyScene
# --autoplay). After every kill the save must pass SQLite's integrity check, hold the five profile
# keys with their stored types, never lose a counted hand (win0 + lose0 never goes down), count in
# the statistics and in the day's missions exactly the hands the profile counts, and keep the name and the avatar it was
# given; and gold only ever changes by a game event: what the next start loads is what the last
# `dade: saved` line before the kill reported (or the save it had begun, `dade: saving`, when the
# kill came during the commit).
# Usage: kill-loop.sh DADE [KILLS] (KILLS defaults to 200; as many again go to the tables and
# the lobby's rewards, half each)
set -euo pipefail
dade="$1"
kills="${2:-200}"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
db="$data/dade.db"
out="$data/report"
hands=0 name="" avatar="" started=$SECONDS
last="" begun=""  # the profile the last run reported saved (or loaded), and a save it had begun

fail() {
  echo "kill-loop: after kill $1: $2" >&2
  [ -e "$db" ] && cp "$db"* "${TMPDIR:-/tmp}/" 2>/dev/null && echo "kill-loop: the save was copied to ${TMPDIR:-/tmp}" >&2
  exit 1
}

start() {  # kill number, then the scene's options: runs the game in the background
  "$dade" --headless --report --seconds 100000000 --seed "$1" --data-dir "$data" "${@:2}" >"$out" 2>/dev/null &
  pid=$!
}

stop() {
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

check() {  # kill number
  local i="$1" loaded
  # Gold changes only by a game event, and every event that changed it was saved and said so.
  loaded="$(grep -m1 '^dade: loaded ' "$out" | sed 's/^dade: loaded //' || true)"
  if [ -n "$loaded" ] && [ -n "$last" ] && [ "$loaded" != "$last" ] && [ "$loaded" != "$begun" ]; then
    fail "$i" "the start loaded \"$loaded\", the run before last saved \"$last\""
  fi
  local saved
  saved="$(grep '^dade: saved ' "$out" | tail -n 1 | sed 's/^dade: saved //' || true)"
  if [ -n "$saved" ]; then last="$saved"; elif [ -n "$loaded" ]; then last="$loaded"; fi
  # A save begun after the last one kept, which the kill may have cut short or not.
  begun="$(grep '^dade: sav' "$out" | tail -n 1 | sed -n 's/^dade: saving //p' || true)"

  [ -e "$db" ] || { [ "$i" -le 3 ] && return; fail "$i" "the save file is gone"; }
  local result
  result="$(sqlite3 -readonly "$db" "PRAGMA integrity_check;" 2>&1)" || fail "$i" "sqlite3: $result"
  [ "$result" = "ok" ] || fail "$i" "integrity check: $result"
  local rows
  rows="$(sqlite3 -readonly -separator ' ' "$db" \
    "SELECT key, kind, typeof(ivalue), typeof(svalue) FROM prefs WHERE key IN
       ('gold0','username0','avatar0','win0','lose0') ORDER BY key;" 2>&1)"
  [ -z "$rows" ] && [ -z "$name" ] && return  # killed before the first profile was saved
  local expected="avatar0 3 null text
gold0 3 null text
lose0 1 integer null
username0 3 null text
win0 1 integer null"
  [ "$rows" = "$expected" ] || fail "$i" "profile keys or their types differ:
$rows"
  local now gold nowName nowAvatar counted
  read -r now gold nowName nowAvatar < <(sqlite3 -readonly -separator ' ' "$db" \
    "SELECT (SELECT ivalue FROM prefs WHERE key='win0') + (SELECT ivalue FROM prefs WHERE key='lose0'),
            (SELECT svalue FROM prefs WHERE key='gold0'),
            (SELECT svalue FROM prefs WHERE key='username0'),
            (SELECT svalue FROM prefs WHERE key='avatar0');")
  [[ "$gold" =~ ^-?[0-9]+$ ]] || fail "$i" "gold0 is not a number: $gold"
  [ "$now" -ge "$hands" ] || fail "$i" "win0 + lose0 went down from $hands to $now"
  # The statistics ride in the profile's commit: they count exactly the hands it counts.
  counted="$(sqlite3 -readonly "$db" "SELECT json_extract(value, '$.hands') FROM records
     WHERE grp = 'stats' AND key = 'tienlen';" 2>/dev/null || true)"
  [ "${counted:-0}" = "$now" ] || fail "$i" "the statistics count ${counted:-0} hands, the profile $now"
  # So do the day's missions (a headless run's day is the fixed first of January 2026).
  missions="$(sqlite3 -readonly "$db" "SELECT json_extract(value, '$.counted.hands') FROM records
     WHERE grp = 'missions' AND key = 'day';" 2>/dev/null || true)"
  [ "${missions:-0}" = "$now" ] || fail "$i" "the day's missions count ${missions:-0} hands, the profile $now"
  if [ -z "$name" ]; then
    name="$nowName" avatar="$nowAvatar"
  elif [ "$nowName" != "$name" ] || [ "$nowAvatar" != "$avatar" ]; then
    fail "$i" "the profile changed from $name/$avatar to $nowName/$nowAvatar"
  fi
  hands="$now"
}

# The card table, killed anywhere: start-up (with the first profile's save) takes about a third
# of a second, then hands and their saves follow one another quickly.
for ((i = 1; i <= kills; i++)); do
  start "$i" --scene NorthCardScene --autoplay
  sleep "0.$(printf '%03d' $((RANDOM % 450 + 150)))"
  stop
  check "$i"
done

# The betting tables, killed right after their n-th save of the run: after a betting close (the
# stakes committed, the result not yet out) as often as after a settlement.
tables=(DiskShakeScene DiscShock)
for ((k = 1; k <= kills / 2; k++)); do
  i=$((kills + k))
  start "$i" --scene "${tables[$((k % 2))]}" --autoplay
  want=$((RANDOM % 6 + 2))  # the splash saves once when it makes the first profile
  for _ in $(seq 3000); do
    [ "$(grep -c '^dade: saved ' "$out" || true)" -ge "$want" ] && break
    sleep 0.002
  done
  stop
  check "$i"
done

# The lobby's rewards, killed anywhere: gift claims, reward videos (the simulated host pays from
# its own thread) and wheel spins follow one another a few milliseconds apart.
for ((k = 1; k <= kills / 2; k++)); do
  i=$((kills + kills / 2 + k))
  start "$i" --scene LobbyScene --autoplay
  sleep "0.$(printf '%03d' $((RANDOM % 600 + 300)))"
  stop
  check "$i"
done

echo "kill-loop: $((kills * 2)) kills in $((SECONDS - started)) s; the save held every time ($hands hands counted)"
[ "$hands" -gt 0 ] || { echo "kill-loop: no hand was ever saved: the loop tested nothing" >&2; exit 1; }
