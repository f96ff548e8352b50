#!/usr/bin/env bash
# Builds the page: configures the browser build with emscripten into BUILD_DIR (build/web by
# default) and builds it; the site is then BUILD_DIR/site, ready for any static web server.
# With --site only the site is built (the page's program, the companion module and the site's
# files), not the headless suite for node. A second run builds only what changed.
#   tools/web/build.sh [BUILD_DIR] [--site]
set -euo pipefail
source_dir="$(cd "$(dirname "$0")/../.." && pwd)"
build_dir="$source_dir/build/web"
targets=()
for argument in "$@"; do
    case "$argument" in
    --site) targets=(--target site) ;;
    -*) echo "usage: tools/web/build.sh [BUILD_DIR] [--site]" >&2; exit 2 ;;
    *) build_dir="$argument" ;;
    esac
done

if ! command -v emcmake >/dev/null; then
    echo "build.sh: emcmake not found; the browser build needs Debian's emscripten package" >&2
    exit 1
fi
# Above -O0 emscripten's JavaScript optimiser needs acorn, which Debian keeps here.
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"
emcmake cmake -S "$source_dir" -B "$build_dir" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build_dir" -j"$(nproc)" "${targets[@]}"
for file in ohmchromatix.wasm ohmchromatix.js ohmcompanion.wasm ohmcompanion.js ohmsearch.wasm ohmsearch.js; do
    printf '%-18s %7d bytes, %6d gzip -9\n' "$file" "$(stat -c %s "$build_dir/site/$file")" \
        "$(gzip -9c "$build_dir/site/$file" | wc -c)"
done
