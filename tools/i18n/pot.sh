#!/usr/bin/env bash
# The template of every message to translate, from the three kinds of source: the C++ files
# listed in po/POTFILES (_, N_, C_, NC_ and plural of cli/Translation.h, say, sayIn, sayPlural
# of practice/Wording.h, said, saidIn, saidCount, messageId of colourcode/Message.h), every
# script of the page (web/**/*.js: t, tc, tn, whose first argument is always a string literal)
# and the page's static text (web/index.html, data-i18n: tools/i18n/html_messages.mjs). No date or address in its header, so that an
# update changes the .po files only where a message did.
#   tools/i18n/pot.sh OUT.pot
set -euo pipefail
source_dir="$(cd "$(dirname "$0")/../.." && pwd)"
out=$(realpath -m "$1")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$source_dir"
grep -v '^#' po/POTFILES >"$scratch/potfiles"
xgettext --force-po --from-code=UTF-8 --language=C++ --keyword=_ --keyword=N_ --keyword=C_:1c,2 --keyword=NC_:1c,2 \
    --keyword=plural:1,2 --keyword=say:2 --keyword=sayIn:2c,3 --keyword=sayPlural:2,3 \
    --keyword=said --keyword=saidIn:1c,2 --keyword=saidCount:1,2 --keyword=messageId \
    --add-comments=TRANSLATORS: -f "$scratch/potfiles" -o "$scratch/all.pot"
find web -name '*.js' | LC_ALL=C sort >"$scratch/scripts"
xgettext --join-existing --from-code=UTF-8 --language=JavaScript --keyword --keyword=t --keyword=tc:1c,2 --keyword=tn:1,2 \
    --add-comments=TRANSLATORS: -f "$scratch/scripts" -o "$scratch/all.pot"
node tools/i18n/html_messages.mjs web/index.html "$scratch/page.pot"
xgettext --join-existing --language=PO "$scratch/page.pot" -o "$scratch/all.pot"
grep -v -e '^"POT-Creation-Date: ' -e '^"Report-Msgid-Bugs-To: ' "$scratch/all.pot" >"$out"
