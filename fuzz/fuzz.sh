#!/usr/bin/env bash
# Builds and runs the libFuzzer targets with clang, apart from the main build.
#   fuzz.sh build SOURCE_DIR BUILD_DIR CLANGXX VERSION
#   fuzz.sh run   SOURCE_DIR BUILD_DIR CLANGXX notation|command_line|smd|stock_list|quantity [RUNS]
# Exits 77 (skipped) when there is no clang. A run starts from the committed seed corpus in a
# scratch copy, with a fixed seed, for RUNS inputs (default 500000). A crash or a failed check
# exits 1: libFuzzer's own 77 is ctest's skip. One input may take up to 60 s, since a four-part
# search of E192 takes seconds in the sanitized build on a busy machine.
set -euo pipefail
mode=$1 source=$2 build=$3 cxx=$4
if [ -z "$cxx" ] || ! command -v "$cxx" >/dev/null; then
    echo "no clang++: fuzzing skipped"
    exit 77
fi
case "$mode" in
build)
    cmake -S "$source/fuzz" -B "$build" -DCMAKE_CXX_COMPILER="$cxx" -DOHM_VERSION="$5" >/dev/null
    cmake --build "$build" -j"$(nproc)"
    ;;
run)
    target=$5 runs=${6:-500000}
    case "$target" in
    notation) binary=$build/NotationFuzzer max_len=64 ;;
    command_line) binary=$build/CommandLineFuzzer max_len=256 ;;
    smd) binary=$build/SmdFuzzer max_len=8 ;;
    stock_list) binary=$build/StockListFuzzer max_len=256 ;;
    quantity) binary=$build/QuantityFuzzer max_len=48 ;;
    *) echo "unknown fuzz target $target" >&2; exit 2 ;;
    esac
    work=$build/corpus-$target
    rm -rf "$work" && mkdir -p "$work"
    "$binary" -runs="$runs" -seed=1 -max_len="$max_len" -timeout=60 -error_exitcode=1 -print_final_stats=1 \
        -artifact_prefix="$build/" "$work" "$source/fuzz/corpus/$target" 2>&1 | tail -n 25
    exit "${PIPESTATUS[0]}"
    ;;
*)
    echo "usage: $0 build|run ..." >&2
    exit 2
    ;;
esac
