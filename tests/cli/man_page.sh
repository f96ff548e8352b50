#!/usr/bin/env bash
# The man page renders without warnings from groff or man, and documents every command and
# option of the help text.
#   man_page.sh PAGE PROGRAM
set -uo pipefail
page=$1 program=$2
command -v groff >/dev/null || { echo "no groff: skipped"; exit 77; }
failures=0
warnings=$(groff -t -man -ww -z "$page" 2>&1)
[ -z "$warnings" ] || { echo "FAIL: groff: $warnings"; failures=$((failures + 1)); }
if command -v man >/dev/null; then
    warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || { echo "FAIL: man: $warnings"; failures=$((failures + 1)); }
fi
text=$(MANWIDTH=80 groff -t -man -Tutf8 -P-cbou "$page" 2>/dev/null)
for word in $("$program" --help | grep -oE -- '(^  [a-z]+ |--[a-z]+)' | sort -u); do
    grep -qF -- "$word" <<<"$text" || { echo "FAIL: the man page does not mention $word"; failures=$((failures + 1)); }
done
version=$("$program" --version | cut -d' ' -f2)
grep -q "^\.TH OHMCHROMATIX 1 [0-9-]* \"OhmChromatix $version\"" "$page" ||
    { echo "FAIL: the man page's title line does not carry version $version"; failures=$((failures + 1)); }
[ "$failures" -eq 0 ] && echo "man page renders cleanly"
exit $((failures > 0))
