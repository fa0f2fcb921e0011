#!/usr/bin/env bash
# Builds the browser app and serves it on this machine:
#   scripts/web.sh                 install what is missing, build, serve on http://127.0.0.1:8080/
#   scripts/web.sh --build-only    install what is missing and build build-web/app/ only
# The port comes from KAVRO_WEB_PORT (default 8080). The app is static files: build-web/app/
# index.html also works when opened directly from disk, and no input leaves the machine.
set -euo pipefail
cd "$(dirname "$0")/.."

build_only=false
for argument in "$@"; do
  case "$argument" in
    --build-only) build_only=true ;;
    -h | --help)
      sed -n '2,6p' "$0" | sed 's/^# \{0,1\}//'
      exit 0
      ;;
    *)
      echo "web.sh: unknown option $argument (try --help)" >&2
      exit 1
      ;;
  esac
done

# Debian's emscripten, Chromium and its driver (for the browser tests), and node and npm when
# there are none.
extra=(emscripten chromium chromium-driver python3-selenium)
command -v node >/dev/null || extra+=(nodejs)
command -v npm >/dev/null || extra+=(npm)
scripts/setup.sh "${extra[@]}"

# emcc runs on Debian's interpreter even when another python3 comes first on PATH, and finds
# Debian's acorn even when the node on PATH is not Debian's.
export EMSDK_PYTHON=/usr/bin/python3
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

# npm ci when the packages are missing or older than the lock file (npm runs no install scripts;
# esbuild's binary comes as its own package, so none is needed).
if [[ ! -f web/node_modules/.package-lock.json ||
  web/package-lock.json -nt web/node_modules/.package-lock.json ]]; then
  (cd web && npm ci --no-audit --no-fund)
fi

if [[ ! -f build-web/CMakeCache.txt ]]; then
  emcmake cmake -S . -B build-web -DKAVRO_WEB=ON -DCMAKE_BUILD_TYPE=Release
fi
cmake --build build-web --target kavro_web -j"$(nproc)"
node web/build.mjs

if [[ $build_only == true ]]; then
  echo "kavro web app built: build-web/app/index.html"
  exit 0
fi
port=${KAVRO_WEB_PORT:-8080}
echo "kavro web app: http://127.0.0.1:${port}/"
exec /usr/bin/python3 -m http.server "$port" --bind 127.0.0.1 --directory build-web/app
