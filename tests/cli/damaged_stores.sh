#!/usr/bin/env bash
# Starts the game on each kind of save file it may find and checks what becomes of the file: a
# save that is only unusable now (another copy holds it, a newer format, a FIFO or a folder in its
# place, no permission, a read-only folder, a full disk) is never renamed and keeps every byte; a
# damaged one (not a database, damaged pages, a foreign schema, a WAL with no database) always is.
# Usage: damaged_stores.sh DADE
set -uo pipefail
dade="$1"
work="$(mktemp -d)"
chmod 755 "$work"
pids=()
trap 'kill "${pids[@]}" 2>/dev/null; chmod -R u+rwx "$work"; rm -rf "$work"' EXIT
failed=0
as_user=()
if [ "$(id -u)" -eq 0 ]; then as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups); fi

run() {  # data dir, then any prefix (a user, a limit) -> output of one short headless run
  local dir="$1"
  shift
  "$@" timeout 30 "$dade" --headless --seconds 5 --data-dir "$dir" 2>&1
  [ $? -ne 124 ] || echo "[the run hung]"
}

healthy() {  # a save the game made itself
  local dir="$work/$1"
  mkdir -p "$dir"
  run "$dir" >/dev/null
  [ -s "$dir/dade.db" ] || { echo "FAIL $1: the game made no save"; failed=1; }
}

expect_kept() {  # name, output: no file renamed and the save as it was
  local name="$1" out="$2" dir="$work/$1"
  if grep -q "the run hung" <<<"$out"; then
    echo "FAIL $name: the game hung on it"; failed=1
  elif ls "$dir" | grep -q corrupt; then
    echo "FAIL $name: a healthy save was moved aside"; echo "$out"; failed=1
  elif [ -f "$dir/dade.db.before" ] && ! cmp -s "$dir/dade.db" "$dir/dade.db.before"; then
    echo "FAIL $name: the save changed"; echo "$out"; failed=1
  else
    echo "ok   $name (kept): $(grep -m1 'stored preferences' <<<"$out")"
  fi
}

expect_moved() {  # name, output
  local name="$1" out="$2" dir="$work/$1"
  if ! ls "$dir" | grep -q corrupt || ! grep -q "moved it to" <<<"$out"; then
    echo "FAIL $name: a damaged save was not moved aside"; echo "$out"; failed=1
  else
    echo "ok   $name (moved): $(grep -m1 'stored preferences' <<<"$out")"
  fi
}

keep_copy() { cp "$work/$1/dade.db" "$work/$1/dade.db.before"; }

# --- only unusable now: kept ----------------------------------------------------------------
healthy healthy && keep_copy healthy
expect_kept healthy "$(run "$work/healthy")"

healthy newer && sqlite3 "$work/newer/dade.db" "PRAGMA user_version = 2;" && keep_copy newer
expect_kept newer "$(run "$work/newer")"

mkdir -p "$work/fifo" && mkfifo "$work/fifo/dade.db"
expect_kept fifo "$(run "$work/fifo")"

mkdir -p "$work/folder/dade.db"
expect_kept folder "$(run "$work/folder")"

healthy in_use && keep_copy in_use
"$dade" --headless --scene NorthCardScene --seconds 100000 --data-dir "$work/in_use" 2>/dev/null &
pids+=($!)
# Wait until the first copy holds the save (a sanitizer build starts slowly), looking at the
# kernel's lock table rather than trying the lock, which could make the first copy miss it.
inode="$(stat -c %i "$work/in_use/dade.db")"
for _ in $(seq 200); do
  grep -q "FLOCK .*:$inode " /proc/locks && break
  sleep 0.1
done
out="$(run "$work/in_use")"
grep -q "in use by another copy" <<<"$out" || { echo "FAIL in_use: no word of the other copy"; echo "$out"; failed=1; }
kill "${pids[@]}" && wait 2>/dev/null
rm "$work/in_use/dade.db.before"  # the first copy plays on and saves
expect_kept in_use "$out"

healthy full && keep_copy full
expect_kept full "$(trap '' XFSZ; ulimit -f 0; run "$work/full")"

if [ ${#as_user[@]} -gt 0 ] || [ "$(id -u)" -ne 0 ]; then
  healthy unreadable && keep_copy unreadable && chmod 777 "$work/unreadable"
  chmod 000 "$work/unreadable/dade.db"
  expect_kept unreadable "$(run "$work/unreadable" "${as_user[@]}")"
  chmod 644 "$work/unreadable/dade.db"

  healthy readonly_folder && keep_copy readonly_folder && chmod 555 "$work/readonly_folder"
  out="$(run "$work/readonly_folder" "${as_user[@]}")"
  grep -q "could not be moved aside" <<<"$out" && { echo "FAIL readonly_folder: says it tried to move"; failed=1; }
  expect_kept readonly_folder "$out"
  chmod 755 "$work/readonly_folder"
fi

# --- damaged: moved -------------------------------------------------------------------------
mkdir -p "$work/garbage" && head -c 8192 /dev/urandom >"$work/garbage/dade.db"
expect_moved garbage "$(run "$work/garbage")"

healthy pages
sqlite3 "$work/pages/dade.db" "CREATE TABLE filler(x); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) INSERT INTO filler SELECT randomblob(200) FROM n;"
dd if=/dev/urandom of="$work/pages/dade.db" bs=4096 seek=1 count=2 conv=notrunc status=none
expect_moved pages "$(run "$work/pages")"

mkdir -p "$work/foreign" && sqlite3 "$work/foreign/dade.db" "CREATE TABLE scores(name TEXT, points INTEGER);"
expect_moved foreign "$(run "$work/foreign")"

mkdir -p "$work/orphan_wal" && head -c 4120 /dev/urandom >"$work/orphan_wal/dade.db-wal"
expect_moved orphan_wal "$(run "$work/orphan_wal")"

exit "$failed"
