#!/usr/bin/env bash
# Installs what is missing, builds, and starts Dade in a window. Extra arguments go to dade.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -j"$(nproc)" --target dade
exec ./build/default/dade "$@"
