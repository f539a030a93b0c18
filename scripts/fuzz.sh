#!/usr/bin/env bash
# Runs every fuzz target at once for FUZZ_SECONDS (default 60) each, from its
# seed corpus in fuzz/corpus and the inputs that once failed in
# fuzz/regressions. New inputs go to <build>/fuzz-corpus, failures to
# <build>/fuzz-crashes; copy a failure into fuzz/regressions/<target>/ once
# it is mended, so that every test run replays it. Inputs reach 128 KB, so
# that damage whose cost grows faster than its size shows. FUZZ_TARGETS, a
# list of target names, runs only those.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-sanitize}
seconds=${FUZZ_SECONDS:-60}
export QT_QPA_PLATFORM=offscreen
export ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-16/bin/llvm-symbolizer
export LSAN_OPTIONS=suppressions=$PWD/fuzz/lsan.supp

pids=()
for target in "$build"/fuzz/fuzz_*; do
  name=$(basename "$target")
  if [ -n "${FUZZ_TARGETS:-}" ] && [[ " $FUZZ_TARGETS " != *" $name "* ]]; then
    continue
  fi
  mkdir -p "$build/fuzz-corpus/$name" "$build/fuzz-crashes/$name"
  inputs=("$build/fuzz-corpus/$name" "fuzz/corpus/$name")
  [ -d "fuzz/regressions/$name" ] && inputs+=("fuzz/regressions/$name")
  options=(-max_total_time="$seconds" -max_len=131072 -artifact_prefix="$build/fuzz-crashes/$name/" -print_final_stats=1)
  [ -f "fuzz/$name.dict" ] && options+=(-dict="fuzz/$name.dict")
  "$target" "${options[@]}" "${inputs[@]}" > "$build/fuzz-$name.log" 2>&1 &
  pids+=("$!:$name")
done

status=0
for entry in "${pids[@]}"; do
  pid=${entry%%:*}
  name=${entry#*:}
  if wait "$pid"; then result=clean; else result=FAILED; status=1; fi
  runs=$(grep -E '^stat::number_of_executed_units' "$build/fuzz-$name.log" | awk '{print $2}')
  echo "$name: $result, ${runs:-?} executions in ${seconds} s (log: $build/fuzz-$name.log)"
done
exit $status
