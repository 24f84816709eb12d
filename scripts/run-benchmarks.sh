#!/usr/bin/env bash
# Runs every benchmark program of the build and prints their GOAL lines at the end.
set -euo pipefail
build=${1:-build}
out=$(mktemp)
trap 'rm -f "$out"' EXIT
for b in $(find "$build"/bench -maxdepth 2 -type f -name "bench_*" -perm -u+x | sort); do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  "$b" --benchmark_min_time=0.2 | tee -a "$out"
done
echo
echo "== goals"
grep '^GOAL ' "$out" || true
