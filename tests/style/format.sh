#!/usr/bin/env bash
# Fails when a C or C++ source of the project is not as .clang-format lays it out, and names
# each such file with the first lines that differ. Fix with:
#   clang-format-14 -i $(git ls-files '*.cpp' '*.h' '*.c')
set -euo pipefail
source_dir=$1
formatter=${2:-clang-format-14}
cd "$source_dir"
mapfile -t files < <(git ls-files -- '*.cpp' '*.h' '*.c' 2>/dev/null ||
                     find src tests bench fuzz tools -name '*.cpp' -o -name '*.h' -o -name '*.c')
[ ${#files[@]} -gt 0 ] || { echo "no sources found in $source_dir" >&2; exit 1; }
unformatted=0
for file in "${files[@]}"; do
    if ! "$formatter" --style=file "$file" | cmp -s - "$file"; then
        echo "not formatted: $file"
        "$formatter" --style=file "$file" | diff -u "$file" - | sed -n '3,14p' || true
        unformatted=$((unformatted + 1))
    fi
done
echo "${#files[@]} files checked, $unformatted not formatted"
[ "$unformatted" -eq 0 ]
