#!/usr/bin/env bash
# The command line as the real executable runs it: exit statuses, the answers on standard
# output, the one-line messages on standard error, a failed write.
#   commands.sh PROGRAM VERSION
set -uo pipefail
program=$1 version=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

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
    if [ -n "$problem" ]; then
        echo "FAIL: ohmchromatix $*:$problem"
        failures=$((failures + 1))
    fi
}

check 0 "value: 4.7 kΩ" "" decode yellow violet red gold
check 0 "range: 4.465 kΩ to 4.935 kΩ" "" decode yellow violet red gold
check 0 "note: read from the other end; the bands as given make no code" "" decode gold red violet yellow
check 0 "temperature coefficient: 50 ppm/K" "" decode BN BK BK BN BN RD
check 0 "tolerance: ±20 % (no band)" "" decode Orange GRAY purple
check 0 "colours: yellow violet red gold" "" encode 4k7
check 0 "nearest above in E24: 5.1 kΩ" "" encode 4k8
check 0 "colours: yellow violet black brown violet yellow" "" encode 4k7 --bands 6 --tolerance 0.1% --tempco 25
check 0 "colours: yellow violet green brown brown" "" encode "4.75 kΩ"
check 0 "colours: yellow violet red" "" encode 4,7k --bands=3
check 0 "E24: not a member, next below 4.7 kΩ (+2.13 %), next above 5.1 kΩ (-5.88 %), nearer 4.7 kΩ" "" series 4k8 --series E24
check 0 "member of: E3 E6 E12 E24 E192" "" series 4700
check 0 "ohmchromatix $version" "" --version
check 0 "Commands:" "" --help
check 0 "Commands:" "" encode --help
check 0 "likelier: cannot tell: 1 kΩ is in E96, 110 Ω is in E96" "" decode brown black black brown brown
check 0 "note: a single black band is a zero-ohm link" "" decode black
check 0 "colours: yellow violet red gold" "" encode 4k7 --tolerance J
check 0 "colours: yellow violet black brown brown red" "" encode 4k7 --tempco "±50 ppm/°C"
check 0 '{"command":"version","program":"ohmchromatix","version":"'"$version"'"}' "" --version --json
check 0 '{"command":"series","value":{"ohms":0.47,"text":"0.47 Ω"},"member_of":["E3"],"series":[{"name":"E3","member":true,"below":{"ohms":0.22,"text":"0.22 Ω"},"above":{"ohms":1,"text":"1 Ω"},"offset_percent":{"below":113.64,"above":-53},"nearer":"above"}],"tolerance":null}' \
    "" series R47 --series E3 --json

check 2 "" "ohmchromatix: decode: 'blu' is not a colour: give black, brown, red, orange, yellow, green, blue, violet (purple), grey (gray), white, gold, silver, pink or BK BN RD OG YE GN BU VT GY WH GD SR PK" \
    decode yellow blu red
check 2 "" "ohmchromatix: decode: 'GD': gold cannot be the 1st band (first figure) of a 4-band code: that band is black, brown, red, orange, yellow, green, blue, violet, grey or white" \
    decode GD red red gold
check 2 "" "ohmchromatix: decode: 2 colours: a code has 3 to 6 bands (or one black band, a zero-ohm link), as in: ohmchromatix decode yellow violet red gold" decode red red
check 2 "" "ohmchromatix: decode: 'red': a 7th band; a code has 3 to 6 bands" decode red red red red red red red
check 2 "" "ohmchromatix: encode: '4k75': 4.75 kΩ has 3 significant figures; a 4-band code carries 2 (5 and 6 bands carry 3)" \
    encode 4k75 --bands 4
check 2 "" "ohmchromatix: encode: '-4k7': a resistance cannot be negative" encode -4k7
check 2 "" "ohmchromatix: encode: '': an empty value; write it as 4K7, 0R47, 4700, 4.7k or 4.7 kΩ" encode ""
check 2 "" "ohmchromatix: encode needs a value, as in: ohmchromatix encode 4k7" encode
check 2 "" "ohmchromatix: series: '4,700': the comma could separate thousands or decimals: write 4700 or 4.700" series 4,700
check 2 "" "ohmchromatix: unknown option '--colour': the options are --json, --bands, --tolerance, --tempco, --series, --from, --parts, --count, --help and --version" \
    decode red red red --colour
check 2 "" "ohmchromatix: unknown command 'decodes': the commands are decode, encode, series, smd, combine, --help or --version" decodes red red red
check 2 "" "ohmchromatix: decode: 'red\\x0ared' is not a colour: give black, brown, red, orange, yellow, green, blue, violet (purple), grey (gray), white, gold, silver, pink or BK BN RD OG YE GN BU VT GY WH GD SR PK" \
    decode $'red\nred' red red

check 2 "" "ohmchromatix: unknown command 'extra': the commands are decode, encode, series, smd, combine, --help or --version" --version extra
check 2 "" "ohmchromatix: unknown command 'garbage': the commands are decode, encode, series, smd, combine, --help or --version" --help garbage
check 2 "" '{"command":"decode","status":2,"message":"decode: '"'blu'"' is not a colour: give black, brown, red, orange, yellow, green, blue, violet (purple), grey (gray), white, gold, silver, pink or BK BN RD OG YE GN BU VT GY WH GD SR PK","option":null}' \
    decode blu red red --json
check 2 "" "ohmchromatix: decode: 'black': black cannot be the 4th band (tolerance) of a 4-band code: that band is brown, red, orange, yellow, green, blue, violet, grey, gold or silver; from the other end it would start with a black figure, which no part does" \
    decode red red red black
check 2 "" "ohmchromatix: encode: '0.001': 1 mΩ is below the smallest 4-band value, 10 mΩ: the multiplier ends at x0.001 (pink) and no code starts with a black figure" \
    encode 0.001

# smd and combine, and a tolerance letter after a value.
check 0 "3-digit: 4.7 kΩ, tolerance not stated" "" smd 472
check 0 "EIA-96: 1.24 Ω, tolerance ±1 %, range 1.2276 Ω to 1.2524 Ω" "" smd 10r
check 0 "note: two schemes read 10R; the code alone does not tell which" "" smd 10R
check 0 "SMD codes: 103 (3-digit), 1002 (4-digit), 01C (EIA-96)" "" encode 10k
check 0 "colours: yellow violet red brown" "" encode 4K7F
check 0 "tolerance: ±5 %, the series of such parts: E24" "" series 4K7J
check 0 "searched: E24 from 1 Ω to 10 MΩ, 169 values, up to 3 parts" "" combine 4k8
check 0 "1. 100 Ω + 4.7 kΩ = 4.8 kΩ, error 0 %" "" combine 4k8 --series E12 --parts 2
check 0 "3. 4.7 kΩ ‖ 4.7 kΩ = 2.35 kΩ, error ≈ -28.8 %" "" combine 3k3 --from 1k,2k2,4k7,10k --parts=2 --count=3
check 0 "searched: E96 from 1 Ω to 10 MΩ, 673 values, up to 3 parts" "" combine 4K8F
check 2 "" "ohmchromatix: smd: '97C': EIA-96 numbers its values 01 to 96, not 97; an SMD code is 3 digits (472), 4 digits (4702), digits around an R for the point (4R7, R47, 1R00) or EIA-96's two digits and a letter (01C)" \
    smd 97C
check 2 "" "ohmchromatix: smd: 'R4R7': two Rs (an R code has one, for the point); an SMD code is 3 digits (472), 4 digits (4702), digits around an R for the point (4R7, R47, 1R00) or EIA-96's two digits and a letter (01C)" \
    smd R4R7
check 2 "" "ohmchromatix: encode: '4K7J' --tolerance '1%': the letter says ±5 %, --tolerance ±1 %: give one of them" encode 4K7J --tolerance 1%
check 2 "" "ohmchromatix: combine: '0': zero ohms is made by a zero-ohm link, not by resistors" combine 0
check 2 "" "ohmchromatix: combine: --parts '4': give 2 or 3, the most parts a way may take" combine 1k --parts 4
check 2 "" "ohmchromatix: combine: --from '1k,,2k2': entry 2 is empty" combine 1k --from 1k,,2k2

# --from @FILE: the executable reads the file; one that cannot be read is named with the reason.
printf '# drawer 3\n1k\r\n\n  2k2  \n4K7J\n' >"$scratch/stock.txt"
check 0 "searched: '$scratch/stock.txt' from 1 kΩ to 4.7 kΩ, 3 values, up to 3 parts" "" combine 3k2 --from "@$scratch/stock.txt"
check 0 "1. 1 kΩ + 2.2 kΩ = 3.2 kΩ, error 0 %" "" combine 3k2 --from "@$scratch/stock.txt"
check 0 "1. 1 kΩ + 2.2 kΩ = 3.2 kΩ, error 0 %" "" combine 3k2 --from @/dev/stdin <"$scratch/stock.txt"
printf '1k\n2k2\nblue\n' >"$scratch/broken.txt"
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
if [ "$status" -ne 1 ] || [ "$(cat "$scratch/err")" != '{"command":"decode","status":1,"message":"cannot write the output: standard output is closed","option":null}' ]; then
    echo "FAIL: standard output closed under --json: status $status, stderr '$(cat "$scratch/err")'"
    failures=$((failures + 1))
fi
"$program" decode blu >&- 2>"$scratch/err"
status=$?
if [ "$status" -ne 2 ] || ! grep -q "^ohmchromatix: decode: 'blu' is not a colour" "$scratch/err"; then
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
