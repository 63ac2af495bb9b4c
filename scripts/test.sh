#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors, and runs every test.
# With PRESET=asan it builds and runs the same tests under the sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
preset="${PRESET:-default}"
cmake --preset "$preset" -DDADE_WERROR=ON >/dev/null
cmake --build --preset "$preset" -j"$(nproc)"
ctest --preset "$preset" -j"$(nproc)"
