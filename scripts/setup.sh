#!/usr/bin/env bash
# Installs the Debian packages that building and testing kavro need, when they are missing:
# CMake and GCC, GoogleTest, CLI11 (command-line parsing), Google Benchmark (bench/) and
# nlohmann-json (the JSON forms of input and results); for the Python package (python/) the Python
# headers, pybind11, numpy, matplotlib, pandas, Dask's distributed scheduler and pytest of Debian's
# /usr/bin/python3; and a German locale (decimal comma), so that the tests can check that a host's
# locale changes nothing that is written or read. Extra packages may be named as arguments
# (scripts/fuzz.sh asks for clang; scripts/web.sh for emscripten, chromium, chromium-driver and
# python3-selenium, and nodejs and npm when there is no node).
set -euo pipefail

packages=(cmake g++ libgtest-dev libcli11-dev libbenchmark-dev nlohmann-json3-dev locales
          python3-dev pybind11-dev python3-numpy python3-matplotlib python3-pandas
          python3-distributed python3-pytest "$@")

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
has_locale() { locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; }
if [[ ${#missing[@]} -eq 0 ]] && has_locale; then
  exit 0
fi

as_root=()
if [[ $(id -u) -ne 0 ]]; then
  if ! command -v sudo >/dev/null; then
    echo "setup: ${missing[*]:-the de_DE.UTF-8 locale} missing; run as root or install sudo" >&2
    exit 1
  fi
  as_root=(sudo)
fi
if [[ ${#missing[@]} -gt 0 ]]; then
  if ! command -v apt-get >/dev/null; then
    echo "setup: please install ${missing[*]} (no apt-get on this machine)" >&2
    exit 1
  fi
  echo "setup: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${as_root[@]}" apt-get update
  "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi
if ! has_locale; then
  echo "setup: generating the de_DE.UTF-8 locale"
  "${as_root[@]}" localedef -i de_DE -c -f UTF-8 de_DE.UTF-8 ||
    echo "setup: de_DE.UTF-8 could not be generated; the locale test will be skipped" >&2
fi
