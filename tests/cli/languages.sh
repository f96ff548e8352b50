#!/usr/bin/env bash
# The languages of the real executable: colour names of any language read, and the answers in
# the user's language from the environment (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) or --lang,
# with the catalogs of the build tree and locales that need not be generated here; --json and
# the C locale as they always were.
#   languages.sh PROGRAM
set -uo pipefail
program=$1
failures=0

# says 'ENV...' 'line expected' ARGS...: the answer, run under env -i and the settings, has the line.
says() {
    local settings=$1 line=$2
    shift 2
    local out
    # shellcheck disable=SC2086 # the settings are words
    out=$(env -i $settings "$program" "$@" 2>&1)
    grep -qxF -- "$line" <<<"$out" || {
        echo "FAIL: $settings ohmchromatix $*: no line '$line' in:"
        echo "$out"
        failures=$((failures + 1))
    }
}

# Colour names of every language, in any locale.
says "" "value: 4.7 kΩ" decode gelb violett rot gold
says "" "tolerance: ±5 %" decode gelb violett rot gold
says "" "value: 4.7 kΩ" decode jaune violet rouge or
says "" "value: 4.7 kΩ" decode GELB Violett ROT Gold
says "" "value: 4.7 kΩ" decode ЖЁЛТЫЙ фиолетовый красный золотой
says "LANG=C.UTF-8" "colours: yellow violet red gold" decode 黄 紫 赤 金
says "" "value: 1 kΩ" decode brązowy czarny czerwony złoty

# The answers in the user's language.
german=(encode 4k7)
says "LANG=de_DE.UTF-8" "Farben: gelb violett rot gold" "${german[@]}"
says "LANG=de_DE.UTF-8" "Wert: 4,7 kΩ" "${german[@]}"
says "LANG=de_DE.UTF-8" "Ring 1: gelb (erste Ziffer 4)" "${german[@]}"
says "" "Farben: gelb violett rot gold" "${german[@]}" --lang de
says "LANG=C" "Farben: gelb violett rot gold" --lang=de "${german[@]}"
says "LANG=fr_FR.UTF-8" "couleurs : jaune violet rouge or" decode gelb violett rot gold
says "LANG=fr_FR.UTF-8" "plage : 4,465 kΩ à 4,935 kΩ" decode gelb violett rot gold
says "LANG=C.UTF-8 LANGUAGE=ru" "цвета: жёлтый фиолетовый красный золотой" "${german[@]}"
says "LANG=fr_FR.UTF-8 LC_MESSAGES=it_IT.UTF-8" "colori: giallo viola rosso oro" "${german[@]}"
says "LANG=fr_FR.UTF-8 LC_ALL=es_ES.UTF-8" "colores: amarillo violeta rojo oro" "${german[@]}"
says "LANG=zh_CN.UTF-8" "阻值: 4.7 kΩ" "${german[@]}"
says "LANG=de_DE.UTF-8" "colours: yellow violet red gold" "${german[@]}" --lang en
# The C locale is English whatever LANGUAGE says, as everywhere; --lang still chooses.
says "LC_ALL=C LANGUAGE=de" "colours: yellow violet red gold" "${german[@]}"
says "LC_ALL=C" "Farben: gelb violett rot gold" "${german[@]}" --lang de
# A language without a catalog is English.
says "LANG=nl_NL.UTF-8" "colours: yellow violet red gold" "${german[@]}"

# --json is the same bytes in every language.
english=$(env -i "$program" encode 4k7 --json)
for settings in "LANG=de_DE.UTF-8" "LANGUAGE=fr LANG=C.UTF-8" "LC_ALL=ja_JP.UTF-8"; do
    # shellcheck disable=SC2086
    [ "$(env -i $settings "$program" encode 4k7 --json --lang de)" = "$english" ] &&
        [ "$(env -i $settings "$program" --json decode gelb violett rot gold)" = \
            "$(env -i "$program" --json decode yellow violet red gold)" ] || {
        echo "FAIL: --json under $settings differs from the English"
        failures=$((failures + 1))
    }
done
# --lang is checked like any option.
out=$(env -i "$program" encode 4k7 --lang xx 2>&1)
status=$?
[ "$status" -eq 2 ] && [ "$out" = "ohmchromatix: --lang 'xx': give en, de, fr, es, it, pt_BR, pl, ru, ja or zh_CN" ] || {
    echo "FAIL: --lang xx: status $status, said: $out"
    failures=$((failures + 1))
}

[ "$failures" -eq 0 ] && echo "languages: all as expected"
exit $((failures > 0))
