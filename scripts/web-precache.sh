#!/usr/bin/env bash
# Writes into APP/sw.js the list of every file of the built web app, each with the digest of its
# content, and a version drawn from them, so the service worker keeps all of it for offline starts
# and a new build replaces the old copy. Run it last, after everything else is in APP.
#   scripts/web-precache.sh build/web/app
set -euo pipefail
app=${1:?usage: web-precache.sh APP_DIR}
sw="$app/sw.js"
[ -f "$sw" ] || { echo "web-precache: $sw is missing" >&2; exit 1; }
grep -q '^const VERSION = ' "$sw" && grep -q '^const FILES = ' "$sw" ||
    { echo "web-precache: $sw has no VERSION/FILES lines to fill in" >&2; exit 1; }

cd "$app"
# The install prompt's screenshots are the browser's to fetch when it shows one, not the game's.
mapfile -t files < <(find . -type f ! -name sw.js ! -name '.*' ! -name '*.tmp' ! -path './screenshots/*' -printf '%P\n' |
    LC_ALL=C sort)
[ ${#files[@]} -gt 0 ] || { echo "web-precache: $app is empty" >&2; exit 1; }
# Each file with the SHA-256 of its content, so the worker keeps a copy only when it is this
# build's ('./' is index.html as the server sends it for the folder).
list=""
for f in "${files[@]}"; do
    case "$f" in *[\'\\]*) echo "web-precache: file name not allowed in the cache list: $f" >&2; exit 1 ;; esac
    digest=$(sha256sum -- "$f" | cut -c1-64)
    [ "$f" = index.html ] && list+="'./': '$digest', "
    list+="'$f': '$digest', "
done
version=$(sha256sum -- "${files[@]}" | sha256sum | cut -c1-16)
awk -v version="$version" -v list="$list" '
    /^const VERSION = / { print "const VERSION = '\''" version "'\'';"; next }
    /^const FILES = /   { print "const FILES = { " substr(list, 1, length(list) - 2) " };"; next }
    { print }' sw.js > sw.js.tmp
mv sw.js.tmp sw.js
echo "web-precache: $sw version $version, ${#files[@]} files"
