#!/usr/bin/env bash
# Builds the kavro program (Release, in build/) and analyses one example input data file; the
# report, plot file and run messages are written to out/.
#   scripts/run-example.sh                     the first examples/*.inp
#   scripts/run-example.sh path/to/file.inp    any input data file
set -euo pipefail

if [[ $# -gt 0 ]]; then
  example="$(realpath "$1")"
fi
cd "$(dirname "$0")/.."
if [[ -z ${example:-} ]]; then
  example="$(find examples -maxdepth 1 -name '*.inp' | sort | head -n 1)"
  if [[ -z $example ]]; then
    echo "run-example: no examples/*.inp found" >&2
    exit 1
  fi
fi

scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j "$(nproc)" --target kavro_cli

echo "kavro run $example --out-dir out"
exec build/kavro run "$example" --out-dir out
