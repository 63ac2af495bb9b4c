#!/usr/bin/env bash
# The web app's check in the system's headless Chromium (web/test/check.mjs says what it does).
#   scripts/web-check.sh              the built app in build/web/app (scripts/web.sh makes it)
#   scripts/web-check.sh APP_DIR      another built app folder
#   scripts/web-check.sh --fixture    the check itself, against the stand-in in web/test/fixture
# Uses Chromium from CHROMIUM or /usr/bin/chromium (installed with apt when missing); never
# downloads a browser of its own.
set -euo pipefail
cd "$(dirname "$0")/.."

apt_install() {
    if [ "$(id -u)" -ne 0 ]; then
        echo "web-check: needs $* (apt-get install $*)" >&2
        exit 1
    fi
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq -o DPkg::Lock::Timeout=600 "$@" >/dev/null
}

export CHROMIUM=${CHROMIUM:-/usr/bin/chromium}
[ -x "$CHROMIUM" ] || apt_install chromium
command -v node >/dev/null && command -v npm >/dev/null || apt_install nodejs npm

# The driver is pinned in web/test/package-lock.json; it brings no browser with it.
if [ ! -d web/test/node_modules/playwright-core ] ||
    [ web/test/package-lock.json -nt web/test/node_modules/.package-lock.json ]; then
    (cd web/test && npm ci --no-audit --no-fund --loglevel=error)
fi

out=build/web/test-out
if [ "${1:-}" = "--fixture" ]; then
    app=build/web/fixture-app
    node web/test/fixture/make-app.mjs "$app"
    desktop=web/test/fixture/dade.js
    out=build/web/test-out/fixture
else
    app=${1:-build/web/app}
    [ -f "$app/dade.wasm" ] || { echo "web-check: no built app in $app (run scripts/web.sh)" >&2; exit 1; }
    desktop=build/default/dade
    if [ ! -x "$desktop" ]; then
        cmake --preset default >/dev/null
        cmake --build --preset default --target dade -j"$(nproc)"
    fi
fi
exec node web/test/check.mjs --app "$app" --desktop "$desktop" --out "$out"
