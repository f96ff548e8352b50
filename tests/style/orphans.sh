#!/usr/bin/env bash
# Fails when a test source is built by nothing: every C++ source under tests/ must be named in
# a CMakeLists.txt or a .cmake file of the project, and every C source (the real-window helpers,
# compiled by their scripts) in one of those or in a test script. Names each orphan.
set -euo pipefail
source_dir=$1
cd "$source_dir"
mapfile -t sources < <(git ls-files -- 'tests/*.cpp' 'tests/*.c' 2>/dev/null ||
                       find tests -name '*.cpp' -o -name '*.c')
[ ${#sources[@]} -gt 0 ] || { echo "no test sources found in $source_dir" >&2; exit 1; }
# The project's own files only: a build directory inside the tree names every source too.
mapfile -t cmake_files < <(git ls-files -- 'CMakeLists.txt' '*/CMakeLists.txt' '*.cmake' 2>/dev/null ||
                           find . -path './build*' -prune -o \( -name CMakeLists.txt -o -name '*.cmake' \) -print)
mapfile -t scripts < <(git ls-files -- 'tests/*.sh' 2>/dev/null || find tests -name '*.sh')
orphans=0
for source in "${sources[@]}"; do
    name=$(basename "$source")
    searched=("${cmake_files[@]}")
    [[ $source == *.c ]] && searched+=("${scripts[@]}")
    # A whole word: "Test.cpp" must not be found inside "OtherTest.cpp".
    if ! grep -qsE "(^|[^A-Za-z0-9_])${name//./\\.}([^A-Za-z0-9_]|$)" "${searched[@]}"; then
        echo "built by nothing: $source"
        orphans=$((orphans + 1))
    fi
done
echo "${#sources[@]} test sources checked, $orphans built by nothing"
[ "$orphans" -eq 0 ]
