#!/bin/sh
# The --report lines a watching script reads: the profile as loaded, the scenes as they settle,
# each committed save; a second run loads exactly what the first one last saved. Without the
# option standard output holds none of them.
set -eu
dade="$1"
d=$(mktemp -d)
trap 'rm -rf "$d"' EXIT

first=$("$dade" --headless --report --data-dir "$d" --seconds 6 2>/dev/null)
echo "$first"
echo "$first" | grep -qx 'dade: loaded gold=0 win0=0 lose0=0 name='
echo "$first" | grep -qx 'dade: scene SplashScene'
echo "$first" | grep -qx 'dade: scene LobbyScene'
saved=$(echo "$first" | grep '^dade: saved ' | tail -n 1)
echo "$saved" | grep -Eq '^dade: saved gold=5000 win0=0 lose0=0 name=.+'

second=$("$dade" --headless --report --data-dir "$d" --seconds 1 2>/dev/null)
echo "$second"
test "$(echo "$second" | grep '^dade: loaded ')" = "dade: loaded ${saved#dade: saved }"

quiet=$("$dade" --headless --data-dir "$d" --seconds 6 2>/dev/null)
test -z "$(echo "$quiet" | grep '^dade: ' || true)"

# A name with control characters in it still reports one whole line: they are written as \xNN.
sqlite3 "$d/dade.db" "UPDATE prefs SET svalue = 'Lan' || char(0) || 'Anh' || char(10) || 'x\\' WHERE key = 'username0';"
odd=$("$dade" --headless --report --data-dir "$d" --seconds 1 2>/dev/null)
echo "$odd"
echo "$odd" | grep '^dade: loaded ' | grep -qF 'name=Lan\x00Anh\x0ax\x5c'
test "$(echo "$odd" | grep -vc '^dade: ')" -eq 0
