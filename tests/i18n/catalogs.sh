#!/usr/bin/env bash
# The message catalogs against the sources: every language of po/LINGUAS has its .po and every
# .po is listed; each .po translates every message the sources mark (tools/i18n/pot.sh: the C++
# of po/POTFILES, the page's scripts and its static text), none of them
# fuzzy or left empty, with the format arguments of the English (msgfmt --check); and each
# compiled catalog's colour names, as the real executable prints them, decode to the colours.
# (That each name reads back in its own language is CatalogTest.* in the suite.)
#   catalogs.sh SOURCE_DIR PROGRAM
set -uo pipefail
source_dir=$1 program=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

"$source_dir/tools/i18n/pot.sh" "$scratch/ohmchromatix.pot" || fail "the template cannot be made from the sources"
languages=$(grep -v '^#' "$source_dir/po/LINGUAS")
for po in "$source_dir"/po/*.po; do
    code=$(basename "$po" .po)
    grep -qx "$code" <<<"$languages" || fail "$code.po is not in po/LINGUAS"
done
for code in $languages; do
    po="$source_dir/po/$code.po"
    [ -f "$po" ] || { fail "po/LINGUAS names $code, but there is no po/$code.po"; continue; }
    msgfmt --check -o "$scratch/$code.mo" "$po" 2>"$scratch/err" || fail "$code: msgfmt --check: $(cat "$scratch/err")"
    # Every message of the sources, translated and not fuzzy (msgcmp counts neither as there).
    msgcmp "$po" "$scratch/ohmchromatix.pot" 2>"$scratch/err" || fail "$code: $(cat "$scratch/err")"
    [ -z "$(msgattrib --only-fuzzy --no-obsolete "$po")" ] || fail "$code: fuzzy messages"
    [ -z "$(msgattrib --untranslated --no-obsolete "$po")" ] || fail "$code: untranslated messages"
    # The names the catalog prints decode, in any locale, to the colours they name.
    line=$("$program" --lang "$code" decode yellow violet red gold | head -n 1)
    words=${line#*: }
    read -ra names <<<"$words"
    value=$("$program" decode "${names[@]}" 2>&1)
    grep -qx 'value: 4.7 kΩ' <<<"$value" && grep -qx 'tolerance: ±5 %' <<<"$value" ||
        fail "$code: the colours it prints ($words) do not decode to 4.7 kΩ ±5 %: $value"
done
[ "$failures" -eq 0 ] && echo "catalogs: $(wc -w <<<"$languages") languages, every message translated"
exit $((failures > 0))
