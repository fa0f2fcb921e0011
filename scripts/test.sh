#!/usr/bin/env bash
# Builds kavro and runs the whole test suite.
#   scripts/test.sh                     Release build in build/
#   KAVRO_SANITIZE=1 scripts/test.sh    AddressSanitizer + UBSan build in build-sanitize/
#   scripts/test.sh --sanitize          the same
# The plain run also builds the browser app (scripts/web.sh --build-only) and runs its Node tests
# and its browser tests in headless Chromium; the sanitizer run tests the native build only.
set -euo pipefail
cd "$(dirname "$0")/.."

sanitize="${KAVRO_SANITIZE:-0}"
if [[ ${1:-} == --sanitize ]]; then
  sanitize=1
fi

scripts/setup.sh

if [[ $sanitize == 1 ]]; then
  build_dir=build-sanitize
  # Debug information keeps the sanitizer reports readable; any finding fails the test.
  config=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DKAVRO_SANITIZE=ON)
  export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
else
  build_dir=build
  config=(-DCMAKE_BUILD_TYPE=Release)
fi

cmake -S . -B "$build_dir" "${config[@]}"
cmake --build "$build_dir" -j "$(nproc)"
ctest --test-dir "$build_dir" --output-on-failure

if [[ $sanitize == 0 ]]; then
  scripts/web.sh --build-only
  # The Node tests of the engine module and of the app's parts.
  node --test web/tests/
  # pytest exits with 5 when it collects no test; any status other than 0 fails the run.
  /usr/bin/python3 -m pytest -q web/tests
fi
