#!/usr/bin/env bash
# Builds examples/consumer against the kavro package of a build tree and checks what it prints.
#   tests/consumer_test.sh CMAKE CONSUMER_SOURCE KAVRO_BUILD_DIR INPUT
set -euo pipefail
cmake=$1 source=$2 kavro_build=$3 input=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$cmake" -S "$source" -B "$work" -Dkavro_DIR="$kavro_build" >/dev/null
"$cmake" --build "$work" >/dev/null
output=$("$work/head_deflection" "$input")
echo "$output"
# The head deflection of the first load case, as the plot file prints it (5.3341267E-01 in).
grep -q '^load case 1: head deflection 5.3341267E-01 in$' <<<"$output"
