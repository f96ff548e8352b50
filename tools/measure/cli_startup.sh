#!/usr/bin/env bash
# Measures how long a command-line answer takes against /bin/true, side by side in one run:
# CALLS calls of each (default 3,000), taken in turn so that both see the same machine, and
# the median of each. Also counts the shared objects each loads.
#   tools/measure/cli_startup.sh [BUILD_DIR] [CALLS]     (default build/, built in Release)
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$top/build}
calls=${2:-3000}
program=$build/ohmchromatix
[ -x "$program" ] || { echo "no $program: build it first" >&2; exit 1; }
command=("$program" decode yellow violet red gold)

microseconds() { # COMMAND...: the time one call takes, in microseconds
    local start=$EPOCHREALTIME
    "$@" >/dev/null
    local end=$EPOCHREALTIME
    echo $(( (${end/./} - ${start/./}) ))
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

true_times=$(mktemp) answer_times=$(mktemp)
trap 'rm -f "$true_times" "$answer_times"' EXIT
for _ in $(seq "$calls"); do
    microseconds /bin/true >>"$true_times"
    microseconds "${command[@]}" >>"$answer_times"
done
true_median=$(median <"$true_times")
answer_median=$(median <"$answer_times")
objects() { LD_DEBUG=files "$@" 2>&1 >/dev/null | grep -c 'calling init:' || true; }
echo "calls of each:       $calls, in turn"
echo "/bin/true:           median $true_median µs, $(objects /bin/true) shared objects"
echo "ohmchromatix decode: median $answer_median µs, $(objects "${command[@]}") shared objects"
awk -v a="$answer_median" -v t="$true_median" 'BEGIN { printf "ratio:               %.2f x /bin/true\n", a / t }'
