#!/usr/bin/env bash
# The window's cost under a virtual X server (1280x800), one fresh run per scene: the idle
# lobby, the Tiến lên table waiting for the player, the table playing by itself and a Tài Xỉu
# round (skipped by a build without that scene), each with frame skipping and region redraw on
# and then off (DADE_DRAW_ALL=1), so the ratio is measured in one go.
#   scripts/bench-window.sh [seconds per run, default 20]
# BENCH_LONG=1 adds 15 minutes of autoplay, for the resident memory after a long session.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -j"$(nproc)" --target bench_window
seconds="${1:-20}"
bench=./build/default/bench/bench_window
run() {
  # A server number of our own: parallel runs of xvfb-run -a can race for the same one.
  SDL_AUDIODRIVER=dummy xvfb-run -a -n $((200 + RANDOM % 600)) -s "-screen 0 1280x800x24" "$@" 2>/dev/null
}
cpu() { sed -n 's/.* CPU *\([0-9.]*\) %.*/\1/p' | head -1; }
for scene in lobby table autoplay taixiu; do
  skipping=$(run "$bench" "$scene" "$seconds")
  printf '%s\n' "$skipping"
  all=$(DADE_DRAW_ALL=1 run "$bench" "$scene" "$seconds")
  printf '%s\n' "$all"
  a=$(printf '%s\n' "$all" | cpu) b=$(printf '%s\n' "$skipping" | cpu)
  if [ -n "$a" ] && [ -n "$b" ]; then
    awk -v a="$a" -v b="$b" -v s="$scene" \
      'BEGIN { if (b > 0) printf "%-9s drawing everything costs %.1f times the CPU\n", s, a / b }'
  fi
done
if [ "${BENCH_LONG:-0}" = 1 ]; then
  run "$bench" autoplay 900
fi
