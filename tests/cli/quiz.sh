#!/usr/bin/env bash
# quiz as the real executable asks it: answers through a pipe, the score, end of input in the
# middle of a round, colours only on a terminal that shows them, the JSON listing.
#   quiz.sh PROGRAM
set -uo pipefail
program=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# The round's answers, one a line, from its JSON listing (python's parser checks the JSON).
answers() { # ARGS...
    "$program" quiz --json "$@" | python3 -c '
import json, sys
for question in json.load(sys.stdin)["questions"]:
    print(question["answer"])'
}

round=(--seed 77 --count 8 --kind mixed --bands mixed --series E12 --with tolerance,other-end)
answers "${round[@]}" >"$scratch/answers" || fail "the JSON listing does not parse"
[ "$(wc -l <"$scratch/answers")" -eq 8 ] || fail "the listing has not 8 answers"
"$program" quiz "${round[@]}" <"$scratch/answers" >"$scratch/out" 2>"$scratch/err"
status=$?
[ "$status" -eq 0 ] || fail "a round answered right ended with status $status"
[ ! -s "$scratch/err" ] || fail "standard error: $(cat "$scratch/err")"
[ "$(grep -c '^right: ' "$scratch/out")" -eq 8 ] || fail "not every listed answer was right: $(cat "$scratch/out")"
grep -qx 'score: 8 of 8' "$scratch/out" || fail "no score 8 of 8: $(tail -1 "$scratch/out")"
grep -qx 'round of 8 questions, seed 77' "$scratch/out" || fail "no first line naming the seed"
# One question a line, then its verdict.
[ "$(grep -c '^[0-9]*/8 ' "$scratch/out")" -eq 8 ] || fail "not 8 question lines"

# End of input in the middle: the score so far, status 0.
head -n 3 "$scratch/answers" | "$program" quiz "${round[@]}" >"$scratch/out" 2>"$scratch/err"
status=$?
[ "$status" -eq 0 ] || fail "end of input mid-round: status $status"
grep -qx 'input ended after 3 of 8 questions' "$scratch/out" || fail "no note of the input's end: $(cat "$scratch/out")"
grep -qx 'score: 3 of 3' "$scratch/out" || fail "no score so far"

# A miss: what was wrong and the reading, the code asked again two questions later, the weak
# facts at the end; an answer that is none is asked again.
first=$("$program" quiz --json --seed 5 --count 1 --kind read --bands 4 | python3 -c '
import json, sys
print(json.load(sys.stdin)["questions"][0]["value"]["text"])')
printf 'blue\n1G\n\n' | "$program" quiz --seed 5 --count 3 --kind read --bands 4 >"$scratch/out"
grep -q "^not an answer: 'blue' is not a value" "$scratch/out" || fail "a colour as a value was not refused: $(cat "$scratch/out")"
grep -q '^wrong: you gave 1 GΩ; misread: [1-3][a-z]* band (' "$scratch/out" || fail "no misread bands named: $(cat "$scratch/out")"
grep -q '^not answered; the reading: ' "$scratch/out" || fail "an empty answer was not shown the reading"
grep -q "^3/3 read .*$first" "$scratch/out" || fail "the missed $first did not come back: $(cat "$scratch/out")"
grep -q "^still weak: .*$first" "$scratch/out" || fail "no weak facts at the end"

# Without --seed a seed is chosen and printed, and it asks the same round again.
"$program" quiz --count 2 </dev/null >"$scratch/chosen"
seed=$(sed -n 's/^round of 2 questions, seed \([0-9]*\) (--seed \1 asks it again)$/\1/p' "$scratch/chosen")
if [ -z "$seed" ]; then
    fail "no chosen seed printed: $(head -1 "$scratch/chosen")"
else
    "$program" quiz --count 2 --seed "$seed" </dev/null >"$scratch/again"
    [ "$(sed -n 2p "$scratch/chosen")" = "$(sed -n 2p "$scratch/again")" ] || fail "seed $seed asked another question"
fi

# Colours: escape codes on a terminal (script gives one), none under NO_COLOR or through a pipe.
if command -v script >/dev/null; then
    TERM=xterm script -qec "env -u NO_COLOR $program quiz --seed 5 --count 1 --kind read </dev/null" /dev/null >"$scratch/tty"
    grep -q $'\e\[' "$scratch/tty" || fail "no colours on a terminal"
    TERM=xterm NO_COLOR=1 script -qec "$program quiz --seed 5 --count 1 --kind read </dev/null" /dev/null >"$scratch/tty"
    ! grep -q $'\e' "$scratch/tty" || fail "escape codes under NO_COLOR"
fi
TERM=xterm "$program" quiz --seed 5 --count 1 --kind read </dev/null | grep -q $'\e' && fail "escape codes through a pipe"

# Refusals, and output that cannot be written.
"$program" quiz --bands 4 --series E96 </dev/null >"$scratch/out" 2>"$scratch/err"
[ $? -eq 2 ] && [ "$(cat "$scratch/err")" = "ohmchromatix: quiz: E96 values have 3 figures: they need 5 or 6 bands" ] ||
    fail "E96 on 4 bands: $(cat "$scratch/err")"
"$program" quiz --seed 1 </dev/null >&- 2>"$scratch/err"
[ $? -eq 1 ] && grep -q 'cannot write the output: standard output is closed' "$scratch/err" ||
    fail "a closed standard output: $(cat "$scratch/err")"
# A pipe whose reader has gone before the first write.
python3 - "$program" >"$scratch/err" <<'PYTHON'
import os, subprocess, sys
read, write = os.pipe()
os.close(read)
done = subprocess.run([sys.argv[1], "quiz", "--seed", "1"], stdin=subprocess.DEVNULL, stdout=write,
                      stderr=subprocess.PIPE, text=True)
print(done.returncode, done.stderr.strip())
PYTHON
[ "$(cat "$scratch/err")" = "1 ohmchromatix: cannot write the output: Broken pipe" ] ||
    fail "a reader that has gone: $(cat "$scratch/err")"

[ "$failures" -eq 0 ] && echo "quiz: all checks passed"
exit $((failures > 0))
