#!/bin/sh
# Runs one fuzz target for a bounded time from its seeds and prints how many inputs it executed. New inputs and any
# failing input go to the work folder, never into the seeds. A failure prints the end of the fuzzer's log.
# Usage: run-fuzzer.sh <target> <seconds> <seed folder> <work folder>
set -eu
target=$1
seconds=$2
seeds=$3
work=$4
name=$(basename "$target")
mkdir -p "$work/corpus" "$work/findings"
rm -f "$work/summary"
log=$work/fuzz.log
# An input that runs longer than 10 seconds counts as a hang.
if "$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 -artifact_prefix="$work/findings/" \
    "$work/corpus" "$seeds" >"$log" 2>&1; then
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  echo "$name: $runs executions in $seconds s" | tee "$work/summary"
else
  tail -n 40 "$log"
  echo "$name: FAILED (log: $log, failing input in $work/findings)"
  exit 1
fi
