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
check 2 "" '{"command":"decode","status":2,"message":"decode: '"'blu'"' is not a colour: give black, brown, red, orange, yellow, green, blue, violet (purple), grey (gray), white, gold, silver, pink or BK BN RD OG YE GN BU VT GY WH GD SR PK"}' \
    decode blu red red --json
check 2 "" "ohmchromatix: decode: 'black': black cannot be the 4th band (tolerance) of a 4-band code: that band is brown, red, orange, yellow, green, blue, violet, grey, gold or silver; from the other end it would start with a black figure, which no part does" \
    decode red red red black
check 2 "" "ohmchromatix: encode: '0.001': 1 mΩ is below the smallest 4-band value, 10 mΩ: the multiplier ends at x0.001 (pink) and no code starts with a black figure" \
    encode 0.001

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
for words in "decode yellow violet red gold" "encode 4k7" "series 4k8" "--help" "--version" "decode yellow violet red gold --json"; do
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
if [ "$status" -ne 1 ] || [ "$(cat "$scratch/err")" != '{"command":"decode","status":1,"message":"cannot write the output: standard output is closed"}' ]; then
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
