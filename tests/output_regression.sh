#!/usr/bin/env bash
# Runs every example under examples/ and compares its report, plot file and run message file with
# the outputs kept in tests/golden/, byte for byte except the two lines that change from run to
# run (the date of the analysis and the folder of the input file).
#   tests/output_regression.sh KAVRO EXAMPLES_DIR GOLDEN_DIR            compare
#   tests/output_regression.sh KAVRO EXAMPLES_DIR GOLDEN_DIR --update   rewrite the kept outputs
# Only update the kept outputs for a change of output that was asked for, and say so in the commit.
set -euo pipefail
kavro=$1 examples=$2 golden=$3 mode=${4:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mask() { sed -e 's/^\(               Date:  \).*/\1<date>/' -e 's/^\(Path to file locations: *\).*/\1<folder>/' "$1"; }

failures=0
for input in "$examples"/*.inp; do
  stem=$(basename "$input" .inp)
  "$kavro" run "$input" --out-dir "$work" >/dev/null || true
  for ext in out plt msg; do
    mask "$work/$stem.$ext" >"$work/$stem.$ext.masked"
    if [[ $mode == --update ]]; then
      cp "$work/$stem.$ext.masked" "$golden/$stem.$ext"
    elif ! cmp -s "$work/$stem.$ext.masked" "$golden/$stem.$ext"; then
      echo "differs: $stem.$ext"
      diff "$golden/$stem.$ext" "$work/$stem.$ext.masked" | head -20 || true
      failures=$((failures + 1))
    fi
  done
done
if [[ $failures -gt 0 ]]; then
  echo "$failures output files differ from tests/golden/"
  exit 1
fi
echo "every example's outputs match tests/golden/"
