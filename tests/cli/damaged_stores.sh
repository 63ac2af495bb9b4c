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
# A folder the ordinary user (nobody, when root runs the tests) owns, for probes of files of its own.
users_dir() {
  mkdir -p "$1"
  if [ "$(id -u)" -eq 0 ]; then chown 65534:65534 "$1"; fi
}
stored() { sqlite3 "$1/dade.db" "SELECT coalesce(svalue, ivalue) FROM prefs WHERE key = '$2'"; }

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

  # A save that was read-only once leaves nothing behind that keeps it read-only after: no side
  # file of that mode, and the next run saves again without a word.
  dir="$work/readonly_once"
  users_dir "$dir"
  run "$dir" "${as_user[@]}" >/dev/null
  chmod 444 "$dir/dade.db"
  out="$(run "$dir" "${as_user[@]}")"
  grep -q "is read-only" <<<"$out" || { echo "FAIL readonly_once: no word of the read-only file"; echo "$out"; failed=1; }
  ls "$dir" | grep -qE -- '-(wal|shm)$' && { echo "FAIL readonly_once: left $(ls "$dir" | tr '\n' ' ')"; failed=1; }
  chmod 644 "$dir/dade.db"
  out="$(run "$dir" "${as_user[@]}")"
  if grep -q "stored preferences" <<<"$out"; then echo "FAIL readonly_once: writable again, yet: $out"; failed=1
  else echo "ok   readonly_once: saves again once writable"; fi
  # The same user's side files left read-only (by an older build) are its own to mend.
  "${as_user[@]}" sh -c "head -c 32768 /dev/zero >'$dir/dade.db-shm'; chmod 444 '$dir/dade.db-shm'"
  out="$(run "$dir" "${as_user[@]}")"
  if grep -q "stored preferences" <<<"$out"; then echo "FAIL own_shm: $out"; failed=1
  else echo "ok   own_shm: a read-only -shm of the same user is not another user's"; fi
else
  echo "skip unreadable, readonly_folder, readonly_once: need an ordinary user (run as one, or as root for nobody)"
fi

# --- a profile with a damaged field keeps everything else -------------------------------------
for name in "''" "NULL" "42"; do
  healthy "name_$name"
  dir="$work/name_$name"
  sqlite3 "$dir/dade.db" "UPDATE prefs SET svalue = '123456' WHERE key = 'gold0';
    UPDATE prefs SET kind = $([ "$name" = 42 ] && echo 1 || echo 3), ivalue = $name, svalue = $name WHERE key = 'username0';"
  out="$(run "$dir")"
  if [ "$(stored "$dir" gold0)" != 123456 ] || ! grep -q username0 <<<"$out"; then
    echo "FAIL name_$name: gold now $(stored "$dir" gold0)"; echo "$out"; failed=1
  else
    echo "ok   name_$name: the gold kept, the player named $(stored "$dir" username0)"
  fi
done

healthy float_gold
sqlite3 "$work/float_gold/dade.db" "UPDATE prefs SET kind = 2, fvalue = 12.5, svalue = NULL WHERE key = 'gold0';"
out="$(run "$work/float_gold")"
grep -q "gold0" <<<"$out" || { echo "FAIL float_gold: gold read as 0 without a word"; echo "$out"; failed=1; }

# A full disk at start still shows the stored profile (read-only), not a stranger's.
healthy full_profile
sqlite3 "$work/full_profile/dade.db" "UPDATE prefs SET svalue = '777' WHERE key = 'gold0';"
out="$(trap '' XFSZ; ulimit -f 0; "$dade" --headless --report --seconds 2 --data-dir "$work/full_profile" 2>&1)"
grep -q "^dade: loaded gold=777 " <<<"$out" || { echo "FAIL full_profile: $(grep loaded <<<"$out")"; echo "$out"; failed=1; }

# A folder path longer than SQLite takes is said to be too long, not a permission.
part="$(printf 'd%.0s' $(seq 200))"
long="$work/$part/$part/$part"
out="$(run "$long")"
grep -q "too long" <<<"$out" || { echo "FAIL long_path: $(grep -m1 stored <<<"$out")"; failed=1; }

# A save of ours without its preferences table is damage: moved aside, and a fresh profile made.
healthy no_prefs
sqlite3 "$work/no_prefs/dade.db" "DROP TABLE prefs;"
expect_moved no_prefs "$(run "$work/no_prefs")"

# A WAL beside a good save that is no WAL at all: kept aside for a person, never deleted.
healthy junk_wal
head -c 4120 /dev/urandom >"$work/junk_wal/dade.db-wal"
cp "$work/junk_wal/dade.db-wal" "$work/junk_wal.wal"
out="$(run "$work/junk_wal")"
if ! ls "$work/junk_wal" | grep -q 'corrupt.*-wal$' || ! cmp -s "$work/junk_wal"/*corrupt*-wal "$work/junk_wal.wal" ||
   [ "$(stored "$work/junk_wal" gold0)" != 5000 ]; then
  echo "FAIL junk_wal: $(ls "$work/junk_wal" | tr '\n' ' ')"; echo "$out"; failed=1
else
  echo "ok   junk_wal (moved): $(grep -m1 'stored preferences' <<<"$out")"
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
