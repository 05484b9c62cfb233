#!/usr/bin/env bash
# Builds the package reader's libFuzzer target with clang and runs it for a bounded time.
# Seeds and every crash ever found live in tests/package/corpus/ (the unit tests replay them);
# a new crash is written there too, so that it is kept as a regression case.
#   run_fuzz.sh SOURCE_DIR WORK_DIR [SECONDS]
set -euo pipefail
src=$1 work=$2 seconds=${3:-20}
CLANG=${CLANG:-clang++}
if ! command -v "$CLANG" >/dev/null; then echo "no $CLANG: fuzzing skipped"; exit 77; fi
mkdir -p "$work/obj" "$work/corpus"
flags=(-std=c++17 -g -O1 -Wall -Wextra -Werror -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -I"$src/src")
# The reader and checker, and the builder behind them: the stage, the engine, props and puzzles.
sources=("$src"/src/stage/*.cpp "$src"/src/engine/*.cpp "$src"/src/engine/package/*.cpp "$src"/src/props/*.cpp
         "$src"/src/puzzles/*.cpp "$src/src/shell/GameShell.cpp" "$src/tests/package/fuzz/package_fuzz.cpp")
# Objects built under other flags (warnings made errors, say) are built again.
if [ "$(cat "$work/obj/flags" 2>/dev/null)" != "${flags[*]}" ]; then rm -f "$work"/obj/*.o; echo "${flags[*]}" >"$work/obj/flags"; fi
objects=()
pids=()
for s in "${sources[@]}"; do
  o="$work/obj/$(basename "$(dirname "$s")")_$(basename "$s" .cpp).o"
  objects+=("$o")
  if [ ! -f "$o" ] || [ "$s" -nt "$o" ] || [ -n "$(find "$src/src/engine" "$src/src/stage" -name '*.h' -newer "$o" -print -quit)" ]; then
    "$CLANG" "${flags[@]}" -c "$s" -o "$o" & pids+=($!)
  fi
done
for p in "${pids[@]}"; do wait "$p"; done
"$CLANG" "${flags[@]}" "${objects[@]}" -o "$work/package_fuzz"
# The work corpus grows between runs; the source corpus holds the seeds and the kept crashes.
"$work/package_fuzz" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=1024 -max_len=65536 \
  -dict="$src/tests/package/fuzz/package.dict" -artifact_prefix="$src/tests/package/corpus/crash-" \
  -print_final_stats=1 "$work/corpus" "$src/tests/package/corpus"
