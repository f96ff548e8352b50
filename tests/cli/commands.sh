#!/usr/bin/env bash
# The command line as the real executable runs it: exit statuses, the answers on standard
# output, the one-line messages on standard error, files, pipes and a failed write.
#   commands.sh PROGRAM VERSION
set -uo pipefail
program=$1 version=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

# What the real executable shows: the exit status and which stream each answer and refusal goes
# to. The exact wording of every answer and refusal is checked once, in the library's tests
# (tests/cli/CommandLineTest.cpp); here only what the process alone can show is checked word for
# word: the version it was built with, and files.

# answers ARGS...: status 0, the answer on standard output, nothing on standard error.
answers() {
    "$program" "$@" >"$scratch/out" 2>"$scratch/err"
    local status=$? problem=""
    [ "$status" -eq 0 ] || problem+=" status $status, expected 0;"
    [ -s "$scratch/out" ] || problem+=" no answer on standard output;"
    [ ! -s "$scratch/err" ] || problem+=" stderr '$(cat "$scratch/err")';"
    report "$problem" "$@"
}

# refuses ARGS...: status 2, nothing on standard output, one line on standard error: the
# program's name and the message, or under --json one JSON object.
refuses() {
    "$program" "$@" >"$scratch/out" 2>"$scratch/err"
    local status=$? problem="" first
    [ "$status" -eq 2 ] || problem+=" status $status, expected 2;"
    [ ! -s "$scratch/out" ] || problem+=" output '$(cat "$scratch/out")';"
    [ "$(wc -l <"$scratch/err")" -eq 1 ] || problem+=" stderr is not one line: '$(cat "$scratch/err")';"
    first=$(head -c 14 "$scratch/err")
    [ "$first" = "ohmchromatix: " ] || [[ $first == '{"command":'* ]] ||
        problem+=" stderr '$(cat "$scratch/err")' is neither 'ohmchromatix: ...' nor JSON;"
    report "$problem" "$@"
}

# check STATUS 'text on stdout (fixed, one line of it)' 'whole stderr (one line, or empty)' ARGS...
check() {
    local status=$1 out=$2 err=$3
    shift 3
    "$program" "$@" >"$scratch/out" 2>"$scratch/err"
    local actual=$?
    local problem=""
    [ "$actual" -eq "$status" ] || problem+=" status $actual, expected $status;"
    if [ -n "$out" ]; then
        grep -qxF -- "$out" "$scratch/out" || problem+=" no line '$out' in the output;"
    else
        [ ! -s "$scratch/out" ] || problem+=" output where none was expected;"
    fi
    if [ -n "$err" ]; then
        [ "$(cat "$scratch/err")" = "$err" ] && [ "$(wc -l <"$scratch/err")" -eq 1 ] ||
            problem+=" stderr is '$(cat "$scratch/err")', expected '$err';"
    else
        [ ! -s "$scratch/err" ] || problem+=" stderr '$(cat "$scratch/err")';"
    fi
    report "$problem" "$@"
}

report() { # PROBLEM ARGS...
    local problem=$1
    shift
    if [ -n "$problem" ]; then
        echo "FAIL: ohmchromatix $*:$problem"
        failures=$((failures + 1))
    fi
}

check 0 "ohmchromatix $version" "" --version
check 0 '{"command":"version","program":"ohmchromatix","version":"'"$version"'"}' "" --version --json

answers decode yellow violet red gold
answers decode gold red violet yellow
answers decode BN BK BK BN BN RD
answers decode Orange GRAY purple
answers decode brown black black brown brown
answers decode black
answers encode 4k7
answers encode 4k8
answers encode 4k7 --bands 6 --tolerance 0.1% --tempco 25
answers encode "4.75 kΩ"
answers encode 4,7k --bands=3
answers encode 4k7 --tolerance J
answers encode 4k7 --tempco "±50 ppm/°C"
answers encode 10k
answers encode 4K7F
answers series 4k8 --series E24
answers series 4700
answers series 4K7J
answers series R47 --series E3 --json
answers smd 472
answers smd 10r
answers combine 4k8
answers combine 4k8 --series E12 --parts 2
answers combine 3k3 --from 1k,2k2,4k7,10k --parts=2 --count=3
answers combine 4K8F
answers --help
answers encode --help

refuses decode yellow bluu red
refuses decode GD red red gold
refuses decode red red
refuses decode red red red red red red red
refuses decode red red red black
refuses decode $'red\nred' red red
refuses decode bluu red red --json
refuses encode 4k75 --bands 4
refuses encode -4k7
refuses encode ""
refuses encode
refuses encode 0.001
refuses encode 4K7J --tolerance 1%
refuses series 4,700
refuses decode red red red --colour
refuses decodes red red red
refuses --version extra
refuses --help garbage
refuses smd 97C
refuses smd R4R7
refuses combine 0
refuses combine 1k --parts 5
refuses combine 1k --from 1k,,2k2
# In a list a comma separates, with blanks around it or not.
answers combine 3k2 --from "1k , 2k2"
answers combine 330 --from 100,220,470

# divide, led and four-part combine.
answers divide 12 3.3
answers divide 5 3V3 --total 50k..200k --series E96
answers divide --ratio 8:33 --series E12 --parts 3
answers led 5 2.0 20mA
answers led 12 3.1 15m --leds 3
answers combine 4k8 --parts 4
answers combine 3k14159 --series E192 --parts 4 --count 1
refuses divide 3.3 5
refuses divide 12 3 --total 20k..10k
refuses divide 12 3.3 --series E12 --total 100M..200M
refuses led 5 5 20mA
refuses led 5 2 2A
seq 1000 2400 | sed 's/$/R/' >"$scratch/many.txt"
refuses combine 1k --parts 4 --from "@$scratch/many.txt"
refuses combine 1.23456
for words in "divide 12 3.3" "divide --ratio 0.2424 --parts 3" "led 5 2.0 20mA" "combine 4k8 --parts 4"; do
    # shellcheck disable=SC2086
    "$program" $words --json | python3 -c 'import json, sys; json.load(sys.stdin)' ||
        { echo "FAIL: ohmchromatix $words --json: not one JSON object"; failures=$((failures + 1)); }
done

# --from @FILE: the executable reads the file; one that cannot be read is named with the reason.
printf '# drawer 3\n1k\r\n\n  2k2  \n4K7J\n' >"$scratch/stock.txt"
check 0 "searched: '$scratch/stock.txt' from 1 kΩ to 4.7 kΩ, 3 values, up to 3 parts" "" combine 3k2 --from "@$scratch/stock.txt"
check 0 "1. 1 kΩ + 2.2 kΩ = 3.2 kΩ, error 0 %" "" combine 3k2 --from "@$scratch/stock.txt"
check 0 "1. 1 kΩ + 2.2 kΩ = 3.2 kΩ, error 0 %" "" combine 3k2 --from @/dev/stdin <"$scratch/stock.txt"
printf '1k\n2k2\nblue\n' >"$scratch/broken.txt"
# A byte-order mark at the start of a file is skipped; an invisible character elsewhere is
# named in the refusal, so the value refused does not look like a good one.
printf '\xef\xbb\xbf1k\r\n2k2\r\n' >"$scratch/marked.txt"
check 0 "1. 1 kΩ + 2.2 kΩ = 3.2 kΩ, error 0 %" "" combine 3k2 --from "@$scratch/marked.txt"
printf '1k\n\xe2\x80\x8b2k2\n' >"$scratch/hidden.txt"
check 2 "" "ohmchromatix: combine: --from '@$scratch/hidden.txt': line 2, \"\\u200b2k2\": not a resistance; write it as 4K7, 0R47, 4700, 4.7k or 4.7 kΩ (prefixes m k M G, units Ω or ohm)" \
    combine 3k2 --from "@$scratch/hidden.txt"
# A file that is a pipe: process substitution, and a named pipe with a writer.
check 0 "1. 1 kΩ + 2.2 kΩ = 3.2 kΩ, error 0 %" "" combine 3k2 --from @<(printf '1k\n2k2\n')
mkfifo "$scratch/parts.fifo"
printf '1k\n2k2\n' >"$scratch/parts.fifo" &
check 0 "1. 1 kΩ + 2.2 kΩ = 3.2 kΩ, error 0 %" "" combine 3k2 --from "@$scratch/parts.fifo"
wait
check 2 "" "ohmchromatix: combine: --from '@$scratch/broken.txt': line 3, \"blue\": not a resistance; write it as 4K7, 0R47, 4700, 4.7k or 4.7 kΩ (prefixes m k M G, units Ω or ohm)" \
    combine 3k2 --from "@$scratch/broken.txt"
check 2 "" "ohmchromatix: combine: --from '@$scratch/none.txt': cannot read '$scratch/none.txt': No such file or directory" \
    combine 3k2 --from "@$scratch/none.txt"
check 2 "" "ohmchromatix: combine: --from '@$scratch': cannot read '$scratch': Is a directory" combine 3k2 --from "@$scratch"
check 2 "" "ohmchromatix: combine: --from '@/dev/zero': cannot read '/dev/zero': larger than 1 MiB, more than a list of parts can be" \
    combine 3k2 --from @/dev/zero
if [ "$(id -u)" -ne 0 ]; then
    printf '1k\n' >"$scratch/locked.txt" && chmod 000 "$scratch/locked.txt"
    check 2 "" "ohmchromatix: combine: --from '@$scratch/locked.txt': cannot read '$scratch/locked.txt': Permission denied" \
        combine 3k2 --from "@$scratch/locked.txt"
fi

# Every JSON answer and refusal of the new commands parses.
if command -v python3 >/dev/null; then
    for words in "smd 10R" "smd 000" "encode 4K7F" "series 4K7J" "combine 4k8" "combine 3k3 --from 1k,2k2,4k7 --tolerance F" \
        "combine 3k2 --from @$scratch/stock.txt" "smd 97C" "combine 1k --from 1k,,2k"; do
        # shellcheck disable=SC2086 # the words split on purpose
        "$program" $words --json >"$scratch/out" 2>"$scratch/err"
        for stream in out err; do
            [ -s "$scratch/$stream" ] || continue
            python3 -c 'import json, sys; json.loads(open(sys.argv[1], encoding="utf-8").read())' "$scratch/$stream" 2>/dev/null || {
                echo "FAIL: ohmchromatix $words --json: standard $stream is not JSON: $(cat "$scratch/$stream")"
                failures=$((failures + 1))
            }
        done
    done
fi

# A reader that has gone: status 1 and a message, for every kind of answer (SIGPIPE would give
# 141 and no word). The reader (head -c0) has exited before the program starts, so its write
# fails every time, however small the answer.
expect_write_failure() { # DESCRIPTION STATUS STDERR-FILE
    local what=$1 status=$2 err=$3
    if [ "$status" -ne 1 ] || ! grep -q 'cannot write the output' "$err"; then
        echo "FAIL: $what: status $status, stderr '$(cat "$err")'"
        failures=$((failures + 1))
    fi
}
for words in "decode yellow violet red gold" "encode 4k7" "series 4k8" "smd 472" "combine 4k8" "--help" "--version" "decode yellow violet red gold --json"; do
    exec {reader}> >(head -c0)
    wait $!
    # shellcheck disable=SC2086 # the words split on purpose
    "$program" $words >&$reader 2>"$scratch/err"
    status=$?
    exec {reader}>&-
    expect_write_failure "ohmchromatix $words | head -c0" "$status" "$scratch/err"
done
# The same on a pipe whose reading end was closed by the program's parent.
if command -v python3 >/dev/null; then
python3 - "$program" "$scratch/err" <<'PY'
import os, subprocess, sys
read_end, write_end = os.pipe()
os.close(read_end)
with open(sys.argv[2], "wb") as err:
    status = subprocess.run([sys.argv[1], "series", "4k7"], stdout=write_end, stderr=err).returncode
print(status, file=open(sys.argv[2] + ".status", "w"))
PY
expect_write_failure "ohmchromatix series 4k7 into a closed pipe" "$(cat "$scratch/err.status")" "$scratch/err"
fi

# Standard output closed: the answer would be lost, so it is a failure with a message; a
# refusal keeps its status.
"$program" decode yellow violet red gold >&- 2>"$scratch/err"
status=$?
if [ "$status" -ne 1 ] || [ "$(cat "$scratch/err")" != "ohmchromatix: cannot write the output: standard output is closed" ]; then
    echo "FAIL: standard output closed: status $status, stderr '$(cat "$scratch/err")'"
    failures=$((failures + 1))
fi
"$program" decode yellow violet red gold --json >&- 2>"$scratch/err"
status=$?
if [ "$status" -ne 1 ] || [ "$(cat "$scratch/err")" != '{"command":"decode","status":1,"message":"cannot write the output: standard output is closed","option":null,"said":{"id":"cannot write the output: standard output is closed"}}' ]; then
    echo "FAIL: standard output closed under --json: status $status, stderr '$(cat "$scratch/err")'"
    failures=$((failures + 1))
fi
"$program" decode bluu >&- 2>"$scratch/err"
status=$?
if [ "$status" -ne 2 ] || ! grep -q "^ohmchromatix: decode: 'bluu' is not a colour" "$scratch/err"; then
    echo "FAIL: a refusal with standard output closed: status $status, stderr '$(cat "$scratch/err")'"
    failures=$((failures + 1))
fi

# Output that cannot be written is a failure, not a success.
if [ -w /dev/full ]; then
    "$program" decode yellow violet red gold >/dev/full 2>"$scratch/err"
    status=$?
    if [ "$status" -ne 1 ] || ! grep -q '^ohmchromatix: cannot write the output: ' "$scratch/err"; then
        echo "FAIL: writing to /dev/full: status $status, stderr '$(cat "$scratch/err")'"
        failures=$((failures + 1))
    fi
fi

[ "$failures" -eq 0 ] && echo "all command-line checks passed"
exit $((failures > 0))
