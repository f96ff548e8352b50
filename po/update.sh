#!/usr/bin/env bash
# Brings every po/CODE.po of po/LINGUAS up to the messages the sources mark (po/POTFILES):
# xgettext makes the template, msgmerge adds the new messages (untranslated, never guessed from
# similar ones), comments out the gone ones and writes each file in its one layout (no source
# lines, which would change with every edit). Run from anywhere; then translate what is new.
#   po/update.sh                  update the .po files
#   po/update.sh --template FILE  only write the template (the test i18n.catalogs uses it)
set -euo pipefail
source_dir="$(cd "$(dirname "$0")/.." && pwd)"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
template="$scratch/ohmchromatix.pot"
[ "${1:-}" = --template ] && template=$2
grep -v '^#' "$source_dir/po/POTFILES" >"$scratch/potfiles"
# _ C_ N_ NC_: cli/Translation.h; said saidIn saidCount messageId: colourcode/Message.h.
(cd "$source_dir" && xgettext --from-code=UTF-8 --language=C++ --keyword=_ --keyword=N_ --keyword=C_:1c,2 \
    --keyword=NC_:1c,2 --keyword=said --keyword=saidIn:1c,2 --keyword=saidCount:1,2 --keyword=messageId \
    --add-comments=TRANSLATORS: --package-name=ohmchromatix -f "$scratch/potfiles" -o "$template")
# Without the template's date, which would change every catalog on every run.
sed -i '/^"POT-Creation-Date: /d; /^"Report-Msgid-Bugs-To: /d' "$template"
[ "${1:-}" = --template ] && exit 0
for code in $(grep -v '^#' "$source_dir/po/LINGUAS"); do
    po="$source_dir/po/$code.po"
    msgmerge --quiet --no-fuzzy-matching --no-location -o "$po" "$po" "$template"
done
