#!/usr/bin/env bash
# Builds the libFuzzer target with clang (AddressSanitizer, UndefinedBehaviorSanitizer, library
# bounds assertions) in build-fuzz/ and fuzzes the in-memory engine entry for a bounded time.
#   scripts/fuzz.sh            120 seconds (what CI runs)
#   scripts/fuzz.sh 3600       one hour
# Seeds: examples/ and tests/data/ (read only); new inputs gather in build-fuzz/corpus/.
# A finding (crash, sanitizer report, timeout, memory blow-up) is saved under
# tests/data/fuzz-regressions/, where the test suite replays it, and the script fails.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-120}"
# clang brings libFuzzer and its sanitizer runtimes.
scripts/setup.sh clang

CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKAVRO_FUZZ=ON \
  -DKAVRO_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build-fuzz -j "$(nproc)" --target kavro_fuzz

mkdir -p build-fuzz/corpus tests/data/fuzz-regressions
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
exec build-fuzz/fuzz/kavro_fuzz build-fuzz/corpus examples tests/data \
  -dict=fuzz/kavro.dict -max_total_time="$seconds" -max_len=8192 -timeout=60 \
  -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix=tests/data/fuzz-regressions/
