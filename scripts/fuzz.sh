#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ and runs each one
# from a small seed corpus for a bounded number of runs; fails on any crash,
# sanitizer report, leak or hang.
#   scripts/fuzz.sh [RUNS] [TARGET...]
#   RUNS        runs per target (or FUZZ_RUNS; default 200000)
#   FUZZ_TIME   seconds a target may run at most (default 480: a safety
#               bound that keeps the whole leg within about ten minutes on
#               eight cores; 0 means no bound)
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$top/build-fuzz"
runs=${FUZZ_RUNS:-200000}
if [ $# -gt 0 ]; then
  runs=$1
  shift
fi
max_time=${FUZZ_TIME:-480}
targets=(fuzz_record_file fuzz_region_maps fuzz_cru_10min fuzz_cru_blocks)
[ $# -gt 0 ] && targets=("$@")
# Processes per target, at most eight at a time: loading the seven region
# maps decodes 1.6 million pixels, and the CRU 10' parser clears a 7.8 MB
# cell table for every file, so each of their processes manages a hundred or
# two runs a second where the other two manage thousands.
declare -A jobs=([fuzz_record_file]=1 [fuzz_region_maps]=2 [fuzz_cru_10min]=6 [fuzz_cru_blocks]=1)
slots=8
for t in "${targets[@]}"; do
  [ -n "${jobs[$t]:-}" ] || { echo "fuzz.sh: no fuzz target $t" >&2; exit 2; }
done

CC=clang CXX=clang++ cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DPLUVO_FUZZ=ON -DPLUVO_TOOLS=OFF -DPLUVO_BENCH=OFF >/dev/null
cmake --build "$build" --target "${targets[@]}" -j8

# The targets write their inputs to files; memory is much quicker than disk.
tmp_root=/tmp
if [ -w /dev/shm ] && [ "$(df -Pm /dev/shm | awk 'NR == 2 { print $4 }')" -gt 512 ]; then
  tmp_root=/dev/shm
fi
work=$(mktemp -d "$tmp_root/pluvo-fuzz.XXXXXX")
trap 'rm -rf "$work"' EXIT

# Longest first; a process starts as soon as a slot is free.
runners=0
for t in fuzz_cru_10min fuzz_region_maps fuzz_record_file fuzz_cru_blocks; do
  [[ " ${targets[*]} " == *" $t "* ]] || continue
  n=${jobs[$t]}
  corpus="$build/corpus/$t"
  mkdir -p "$corpus" "$build/crashes/$t" "$work/$t"
  PLUVO_FUZZ_SEEDS="$corpus" "$build/fuzz/$t"
  for ((j = 1; j <= n; j++)); do
    if [ "$runners" -ge "$slots" ]; then
      wait -n || true
      runners=$((runners - 1))
    fi
    (
      start=$SECONDS
      rc=0
      TMPDIR="$work/$t" "$build/fuzz/$t" -runs=$(((runs + n - 1) / n)) -max_total_time="$max_time" \
        -timeout=30 -print_final_stats=1 -artifact_prefix="$build/crashes/$t/" \
        "$corpus" >"$work/$t.$j.log" 2>&1 || rc=$?
      echo "fuzz.sh: rc=$rc seconds=$((SECONDS - start))" >>"$work/$t.$j.log"
    ) &
    runners=$((runners + 1))
  done
done
wait

failed=0
printf '%-18s %10s %8s  %s\n' target runs seconds outcome
for t in "${targets[@]}"; do
  n=${jobs[$t]}
  done_runs=0 seconds=0 bad=()
  for ((j = 1; j <= n; j++)); do
    log="$work/$t.$j.log"
    r=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    done_runs=$((done_runs + ${r:-0}))
    s=$(sed -n 's/^fuzz.sh: rc=.* seconds=//p' "$log")
    [ "${s:-0}" -gt "$seconds" ] && seconds=$s
    rc=$(sed -n 's/^fuzz.sh: rc=\([0-9]*\) .*/\1/p' "$log")
    [ "$rc" != 0 ] && bad+=("$log")
  done
  if [ ${#bad[@]} -eq 0 ]; then
    outcome=ok
    [ "$done_runs" -lt "$runs" ] && outcome="ok (stopped by the ${max_time} s bound)"
  else
    outcome="FAILED"
    failed=1
  fi
  printf '%-18s %10s %8s  %s\n' "$t" "$done_runs" "$seconds" "$outcome"
  for log in "${bad[@]}"; do
    grep -m 5 -E 'ERROR|property broken|SUMMARY|Test unit written' "$log" | sed 's/^/    /'
    cp "$log" "$build/crashes/$t/"
  done
done
if [ "$failed" -ne 0 ]; then
  echo "fuzz.sh: crashes are kept in $build/crashes/<target>/; replay one with" \
       "build-fuzz/fuzz/<target> <file>" >&2
fi
exit "$failed"
