#!/usr/bin/env bash
# Installs the Debian packages that building and testing kavro need, when they are missing:
# CMake and GCC, GoogleTest, CLI11 (command-line parsing), Google Benchmark (bench/) and
# nlohmann-json (the JSON forms of input and results). Extra packages may be named as arguments
# (scripts/fuzz.sh asks for clang).
set -euo pipefail

packages=(cmake g++ libgtest-dev libcli11-dev libbenchmark-dev nlohmann-json3-dev "$@")

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
if [[ ${#missing[@]} -eq 0 ]]; then
  exit 0
fi

if ! command -v apt-get >/dev/null; then
  echo "setup: please install ${missing[*]} (no apt-get on this machine)" >&2
  exit 1
fi
as_root=()
if [[ $(id -u) -ne 0 ]]; then
  if ! command -v sudo >/dev/null; then
    echo "setup: ${missing[*]} missing; run as root or install sudo" >&2
    exit 1
  fi
  as_root=(sudo)
fi
echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update
"${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
