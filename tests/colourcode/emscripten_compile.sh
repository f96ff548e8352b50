#!/usr/bin/env bash
# The colour-code library compiles with the browser toolchain, warnings as errors.
#   emscripten_compile.sh SOURCE_DIR EMXX
set -euo pipefail
source=$1 emxx=$2
if [ -z "$emxx" ] || ! command -v "$emxx" >/dev/null; then
    echo "no em++: skipped"
    exit 77
fi
objects=$(mktemp -d)
trap 'rm -rf "$objects"' EXIT
for file in "$source"/src/colourcode/*.cpp; do
    "$emxx" -std=c++20 -Wall -Wextra -Wpedantic -Werror -I"$source/src" -c "$file" -o "$objects/$(basename "$file").o"
done
echo "compiled with $emxx: $(cd "$objects" && ls | tr '\n' ' ')"
