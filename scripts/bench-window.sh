#!/usr/bin/env bash
# The window's cost under a virtual X server: idle CPU and the frame time of a busy scene.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -j"$(nproc)" --target bench_window
# The present waits for vsync on a real display; under xvfb it does not, so this measures
# the work itself.
SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x720x24" ./build/default/bench/bench_window
