#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Runs one fuzz target for a bounded time:
#   FUZZER FOUND_DIR ARTIFACT_DIR CORPUS_DIR SECONDS [FUZZER OPTIONS...]
# Every input of the kept corpus runs first; a crash, leak or timeout fails the
# test and leaves the input in ARTIFACT_DIR. Ends with the run's figures.
set -euo pipefail
fuzzer=$1 found=$2 artifacts=$3 corpus=$4 seconds=$5
shift 5
mkdir -p "$found" "$artifacts"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
"$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 "$@" \
  -artifact_prefix="$artifacts/" "$found" "$corpus" >"$log" 2>&1 || status=$?
grep -E '^(#[0-9]+.*(INITED|DONE)|stat::number_of_executed_units|stat::average_exec_per_sec|stat::new_units_added)' "$log" || true
if [ "$status" -ne 0 ]; then
  tail -n 60 "$log"
  echo "$(basename "$fuzzer"): failed (exit $status); the input is in $artifacts" >&2
fi
exit "$status"
