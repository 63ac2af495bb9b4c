#!/usr/bin/env bash
# The window's cost under a virtual X server (1280x800), the whole program with its sound on
# SDL's dummy driver, one fresh run per scene, each on one core: the idle lobby (music on, then
# off), the Tiến lên table waiting for the player (music on, then off), the table playing by
# itself, Tài Xỉu and Xóc Đĩa from the first bets and over one whole round (skipped by a build
# without that scene), each with
# frame skipping and region redraw on and then off (DADE_DRAW_ALL=1), so the ratio is measured
# in one go. The machine's other work shows in the numbers: repeat a run before believing it.
#   scripts/bench-window.sh [seconds per run, default 20]
# BENCH_LONG=1 adds 15 minutes of autoplay, printing the resident memory each minute.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-20}"
# BENCH_WINDOW=path runs a bench_window already built (another build directory) instead.
bench="${BENCH_WINDOW:-./build/default/bench/bench_window}"
if [ -z "${BENCH_WINDOW:-}" ]; then
  ./scripts/install-deps.sh
  cmake --preset default >/dev/null
  cmake --build --preset default -j2 --target bench_window
fi
run() {
  # A server number of our own: parallel runs of xvfb-run -a can race for the same one.
  SDL_AUDIODRIVER=dummy xvfb-run -a -n $((200 + RANDOM % 600)) -s "-screen 0 1280x800x24" taskset -c 0 "$@" 2>/dev/null
}
cpu() { sed -n 's/.* CPU *\([0-9.]*\) %.*/\1/p' | head -1; }
# A case is a scene and, for the betting tables, "round": one whole round, payout to payout (the
# bowl, the bets, the open, the payout), instead of the seconds from the first bets.
for case in lobby "lobby quiet" table "table quiet" autoplay taixiu xocdia "taixiu round" "xocdia round"; do
  read -r scene music <<<"$case"
  length=$seconds
  if [ "$music" = round ]; then length=round music=; fi
  skipping=$(run "$bench" "$scene" "$length" $music)
  printf '%s\n' "$skipping"
  all=$(DADE_DRAW_ALL=1 run "$bench" "$scene" "$length" $music)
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
