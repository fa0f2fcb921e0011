#!/usr/bin/env bash
# Checks the WebAssembly build of the number formatting: compiles the formatting and reading
# sources with em++ (Debian's emscripten, whose C++ library has no floating-point
# std::to_chars), then runs a conversion program built natively and as WebAssembly (under node)
# over the same random values and compares their texts.
#   scripts/check-wasm.sh            needs em++ and node (apt-get install emscripten)
set -euo pipefail
cd "$(dirname "$0")/.."
emxx=(/usr/bin/python3 /usr/share/emscripten/em++.py) # Debian's interpreter, not another on PATH
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for source in src/output/number_text.cpp src/output/record_writer.cpp \
  src/output/layout_program.cpp src/output/report_format.cpp src/input/line_reader.cpp \
  src/soil/soil_properties.cpp; do
  "${emxx[@]}" -std=c++20 -O2 -Isrc -c "$source" -o "$work/$(basename "$source").o"
  echo "em++: $source compiles"
done

"${emxx[@]}" -std=c++20 -O2 -Isrc -c tests/wasm/number_text_check.cpp -o "$work/check.o"
"${emxx[@]}" -O0 -sENVIRONMENT=node -sWASM_ASYNC_COMPILATION=0 "$work/check.o" \
  "$work/number_text.cpp.o" -o "$work/check.js"
g++ -std=c++20 -O2 -Isrc tests/wasm/number_text_check.cpp src/output/number_text.cpp \
  -o "$work/check-native"

/usr/bin/python3 - "$work/values.txt" <<'PY'
import random, struct, sys
random.seed(5)
lines = []
while len(lines) < 30000:
    r = random.random()
    if r < 0.4:
        x = random.uniform(1, 10) * 10 ** random.randint(-30, 29) * random.choice([1, -1])
    elif r < 0.6:
        x = random.randint(0, 2000000) / 10 ** random.randint(0, 6)
    elif r < 0.8:
        x = random.randint(0, 100000) / 2 ** random.randint(0, 12)
    else:
        x = struct.unpack('<d', struct.pack('<Q', random.getrandbits(64)))[0]
        if x != x or abs(x) >= 1e30:
            continue
    bits = struct.unpack('<Q', struct.pack('<d', x))[0]
    lines.append("%d %x" % (random.randint(0, 20), bits))
open(sys.argv[1], 'w').write("\n".join(lines) + "\n")
PY
"$work/check-native" <"$work/values.txt" >"$work/native.txt"
node "$work/check.js" <"$work/values.txt" >"$work/wasm.txt"
if cmp -s "$work/native.txt" "$work/wasm.txt"; then
  echo "wasm: the same texts as the native build for $(wc -l <"$work/native.txt") values"
else
  echo "wasm: texts differ from the native build:" >&2
  diff "$work/native.txt" "$work/wasm.txt" | head -10 >&2
  exit 1
fi
