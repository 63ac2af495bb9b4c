#!/usr/bin/env bash
# Builds the fuzz targets with Debian's clang (libFuzzer, AddressSanitizer, UBSan) and runs each
# on its committed seed corpus for a bounded time. CI runs it with the default of a few seconds a
# target; for a longer hunt give the seconds, e.g. `scripts/fuzz.sh 600`. New inputs go to
# build/fuzz/found/<target>; a crash leaves its input in build/fuzz/ and fails the script.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-5}"
build=build/fuzz
if [ ! -f "$build/CMakeCache.txt" ]; then
  CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DDADE_FUZZ=ON -DDADE_BENCH=OFF \
    -DCMAKE_CXX_FLAGS="-O1 -g -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
fi
targets=(text_table layout stored_values command_line ink_frames)
cmake --build "$build" -j"$(nproc)" --target "${targets[@]/#/fuzz_}"
export ASAN_OPTIONS="detect_leaks=0"  # the engine keeps its one instance for the whole run
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
for t in "${targets[@]}"; do
  mkdir -p "$build/found/$t"
  echo "fuzz: $t for ${seconds}s"
  log="$build/found/$t.log"
  if ! (cd "$build" && "./fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 "found/$t" "../../fuzz/corpus/$t") >"$log" 2>&1; then
    tail -n 40 "$log"
    echo "fuzz: $t found a failing input (its file is in $build, the log in $log)"
    exit 1
  fi
  grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)" "$log" | tr '\n' ' '
  echo
done
