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

# Refusals in the user's language: values the program wrote with the language's decimal
# separator, the user's words as typed, colour names and lists in the language.
says "LANG=de_DE.UTF-8" "ohmchromatix: unbekannter Befehl 'frob': die Befehle sind decode, encode, series, smd, combine, divide, led, quiz, --help oder --version" frob
says "LANG=de_DE.UTF-8" "ohmchromatix: encode: '4k75': 4,75 kΩ hat 3 gültige Ziffern; ein 4-Ring-Code trägt 2 (5 und 6 Ringe tragen 3)" encode 4k75 --bands 4
says "LANG=de_DE.UTF-8" "ohmchromatix: decode: 2 Farben: ein Code hat 3 bis 6 Ringe (oder einen schwarzen Ring, eine Null-Ohm-Brücke), wie in: ohmchromatix decode gelb violett rot gold" decode gold red
says "LANG=de_DE.UTF-8" "ohmchromatix: decode: 'gold': gold kann nicht der 2. Ring (zweite Ziffer) eines 4-Ring-Codes sein: dieser Ring ist schwarz, braun, rot, orange, gelb, grün, blau, violett, grau oder weiß" decode red gold red gold
says "LANG=de_DE.UTF-8" "ohmchromatix: encode: --tolerance '0.05%': ±0,05 % wird orange oder grau markiert: die Farbe angeben" encode 4k7 --tolerance 0.05%
says "LANG=de_DE.UTF-8" 'ohmchromatix: combine: --from '"'1k,zz'"': Eintrag 2, "zz": kein Widerstand; Schreibweise wie 4K7, 0R47, 4700, 4.7k oder 4.7 kΩ (Vorsätze m k M G, Einheiten Ω oder ohm)' combine 4k8 --from 1k,zz
says "LANG=de_DE.UTF-8" "ohmchromatix: divide: VOUT '5' liegt nicht unter VIN '3.3': ein Teiler gibt weniger ab, als er bekommt" divide 3.3 5
says "" "ohmchromatix: commande inconnue 'frob' : les commandes sont decode, encode, series, smd, combine, divide, led, quiz, --help ou --version" frob --lang fr
says "" "ohmchromatix: decode : 2 couleurs : un code a 3 à 6 anneaux (ou un seul anneau noir, un pont de zéro ohm), comme dans : ohmchromatix decode jaune violet rouge or" decode gold red --lang fr
says "" "ohmchromatix: led : 3 x VF 2 V = 6 V n'est pas inférieure à l'alimentation 5 V : il ne reste rien pour la résistance" led 5 2 20mA --leds 3 --lang fr
says "" "ohmchromatix: quiz : --count '0' : indiquez de 1 à 100 questions" quiz --count 0 --lang fr
says "LANG=ru_RU.UTF-8" "ohmchromatix: decode: 1 цвет: в коде от 3 до 6 полос (или одна чёрная полоса, перемычка в ноль ом), например: ohmchromatix decode жёлтый фиолетовый красный золотой" decode red
says "LANG=ru_RU.UTF-8" "ohmchromatix: decode: 0 цветов: в коде от 3 до 6 полос (или одна чёрная полоса, перемычка в ноль ом), например: ohmchromatix decode жёлтый фиолетовый красный золотой" decode
says "LANG=ja_JP.UTF-8" "ohmchromatix: smd: '99C': EIA-96 の値の番号は 01~96 で、99 ではありません。SMD コードは 3 桁の数字 (472)、4 桁の数字 (4702)、小数点を表す R を挟んだ数字 (4R7、R47、1R00)、または EIA-96 の 2 桁の数字と文字 (01C) です" smd 99C
# The C locale and --json: the English as it always was.
says "LC_ALL=C" "ohmchromatix: decode: 2 colours: a code has 3 to 6 bands (or one black band, a zero-ohm link), as in: ohmchromatix decode yellow violet red gold" decode gold red
[ "$(env -i LANG=de_DE.UTF-8 "$program" --json decode gold red 2>&1)" = "$(env -i "$program" --json decode gold red 2>&1)" ] || {
    echo "FAIL: a refusal under --json differs in German"
    failures=$((failures + 1))
}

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
