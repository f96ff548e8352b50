#!/usr/bin/env bash
# Brings every po/CODE.po up to the sources' messages (tools/i18n/pot.sh): a new message comes
# in untranslated (or fuzzy, with msgmerge's guess from a like one), one the sources dropped
# goes obsolete (#~). Then translate what `msgattrib --untranslated` and `--only-fuzzy` list;
# the test i18n.catalogs fails until every message is translated and none fuzzy.
#   tools/i18n/update-po.sh        (also: ./project.sh po)
set -euo pipefail
source_dir="$(cd "$(dirname "$0")/../.." && pwd)"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$source_dir/tools/i18n/pot.sh" "$scratch/ohmchromatix.pot"
for code in $(grep -v '^#' "$source_dir/po/LINGUAS"); do
    msgmerge --quiet --update --backup=none --no-location --no-wrap "$source_dir/po/$code.po" "$scratch/ohmchromatix.pot"
done
