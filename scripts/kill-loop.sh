#!/usr/bin/env bash
# Crash consistency: plays the card table by itself on one save file and kills the game with
# SIGKILL at random moments, again and again. After every kill the save must pass SQLite's
# integrity check, hold the five profile keys with their stored types, never lose a counted hand
# (win0 + lose0 never goes down), count in the statistics and in the day's missions exactly the
# hands the profile counts, and keep the name and the avatar it was given.
# Usage: kill-loop.sh DADE [KILLS] (KILLS defaults to 200)
set -euo pipefail
dade="$1"
kills="${2:-200}"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
db="$data/dade.db"
hands=0 name="" avatar="" started=$SECONDS

fail() {
  echo "kill-loop: after kill $1: $2" >&2
  [ -e "$db" ] && cp "$db"* "${TMPDIR:-/tmp}/" 2>/dev/null && echo "kill-loop: the save was copied to ${TMPDIR:-/tmp}" >&2
  exit 1
}

for ((i = 1; i <= kills; i++)); do
  "$dade" --headless --scene NorthCardScene --autoplay --seconds 100000000 --seed "$i" --data-dir "$data" \
    2>/dev/null &
  pid=$!
  # Land anywhere: start-up (with the first profile's save) takes about a third of a second,
  # then hands and their saves follow one another quickly.
  sleep "0.$(printf '%03d' $((RANDOM % 450 + 150)))"
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true

  [ -e "$db" ] || { [ "$i" -le 3 ] && continue; fail "$i" "the save file is gone"; }
  check="$(sqlite3 -readonly "$db" "PRAGMA integrity_check;" 2>&1)" || fail "$i" "sqlite3: $check"
  [ "$check" = "ok" ] || fail "$i" "integrity check: $check"
  rows="$(sqlite3 -readonly -separator ' ' "$db" \
    "SELECT key, kind, typeof(ivalue), typeof(svalue) FROM prefs WHERE key IN
       ('gold0','username0','avatar0','win0','lose0') ORDER BY key;" 2>&1)"
  [ -z "$rows" ] && [ -z "$name" ] && continue  # killed before the first profile was saved
  expected="avatar0 3 null text
gold0 3 null text
lose0 1 integer null
username0 3 null text
win0 1 integer null"
  [ "$rows" = "$expected" ] || fail "$i" "profile keys or their types differ:
$rows"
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
done
echo "kill-loop: $kills kills in $((SECONDS - started)) s; the save held every time ($hands hands counted)"
[ "$hands" -gt 0 ] || { echo "kill-loop: no hand was ever saved: the loop tested nothing" >&2; exit 1; }
