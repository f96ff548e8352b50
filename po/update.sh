#!/usr/bin/env bash
# The messages of the sources (po/POTFILES) into every po/CODE.po of po/LINGUAS: xgettext makes
# the template, msgmerge brings each .po to it (a new message untranslated, a changed one fuzzy),
# after which each is translated by hand. With --template FILE only the template is written
# (tests/i18n/catalogs.sh holds the .po files to it).
#   po/update.sh [--template FILE]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
template=$scratch/ohmchromatix.pot
[ "${1:-}" = --template ] && template=$2
grep -v '^#' "$root/po/POTFILES" >"$scratch/potfiles"
(cd "$root" && xgettext --from-code=UTF-8 --language=C++ --no-location --no-wrap \
    --keyword=_ --keyword=N_ --keyword=C_:1c,2 --keyword=NC_:1c,2 --keyword=plural:1,2 \
    --keyword=say:2 --keyword=sayIn:2c,3 --keyword=sayPlural:2,3 --add-comments=TRANSLATORS: \
    -f "$scratch/potfiles" -o "$template")
[ "${1:-}" = --template ] && exit 0
for code in $(grep -v '^#' "$root/po/LINGUAS"); do
    msgmerge --quiet --update --backup=none --no-location --no-wrap "$root/po/$code.po" "$template"
done
