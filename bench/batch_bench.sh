#!/usr/bin/env bash
# Throughput of `kavro batch`: 200 analyses of the soft-clay example with --jobs 1 and --jobs 2
# (run by hand, never by the tests).   bench/batch_bench.sh [KAVRO] [COUNT]
set -euo pipefail
cd "$(dirname "$0")/.."
kavro=${1:-build/kavro}
count=${2:-200}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for i in $(seq 1 "$count"); do cp examples/soft-clay-elastic-pipe.inp "$work/pile$i.inp"; done
for jobs in 1 2; do
  start=$(date +%s.%N)
  "$kavro" batch "$work"/pile*.inp --jobs "$jobs" --out-dir "$work/out$jobs" 2>/dev/null
  end=$(date +%s.%N)
  awk -v s="$start" -v e="$end" -v j="$jobs" -v n="$count" \
    'BEGIN { printf "--jobs %d: %d analyses in %.2f s (%.2f ms each)\n", j, n, e - s, 1000 * (e - s) / n }'
done
