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
# English settings look up no catalog, unless LANGUAGE asks for one.
says "LANG=en_GB.UTF-8 LANGUAGE=de" "Farben: gelb violett rot gold" "${german[@]}"
says "LANG=en_GB.UTF-8" "colours: yellow violet red gold" "${german[@]}"
# A language without a catalog is English.
says "LANG=nl_NL.UTF-8" "colours: yellow violet red gold" "${german[@]}"

# Refusals in the user's language: values the program wrote with the language's decimal
# separator, the user's words as typed, colour names and lists in the language.
says "LANG=de_DE.UTF-8" "ohmchromatix: unbekannter Befehl 'frob': die Befehle sind decode, encode, series, smd, combine, divide, led, quiz, --help oder --version" frob
says "LANG=de_DE.UTF-8" "ohmchromatix: encode: '4k75': 4,75 kΩ hat 3 gültige Ziffern; ein Code mit 4 Ringen stellt 2 dar (5 und 6 Ringe stellen 3 dar)" encode 4k75 --bands 4
says "LANG=de_DE.UTF-8" "ohmchromatix: decode: 2 Farben: ein Code hat 3 bis 6 Ringe (oder einen einzigen schwarzen Ring, einen Null-Ohm-Widerstand), z. B. ohmchromatix decode gelb violett rot gold" decode gold red
says "LANG=de_DE.UTF-8" "ohmchromatix: decode: 'gold': gold kann nicht der 2. Ring (zweite Ziffer) eines Codes mit 4 Ringen sein: dieser Ring ist schwarz, braun, rot, orange, gelb, grün, blau, violett, grau oder weiß" decode red gold red gold
says "LANG=de_DE.UTF-8" "ohmchromatix: encode: --tolerance '0.05%': ±0,05 % wird mit orange oder grau gekennzeichnet: die Farbe angeben" encode 4k7 --tolerance 0.05%
says "LANG=de_DE.UTF-8" 'ohmchromatix: combine: --from '"'1k,zz'"': Eintrag 2, "zz": kein Widerstand; z. B. 4K7, 0R47, 4700, 4.7k oder 4.7 kΩ schreiben (Vorsätze m k M G, Einheiten Ω oder ohm)' combine 4k8 --from 1k,zz
says "LANG=de_DE.UTF-8" "ohmchromatix: divide: VOUT '5' liegt nicht unter VIN '3.3': ein Teiler gibt weniger ab, als er bekommt" divide 3.3 5
says "" "ohmchromatix: commande inconnue 'frob' : les commandes sont decode, encode, series, smd, combine, divide, led, quiz, --help ou --version" frob --lang fr
says "" "ohmchromatix: decode : 2 couleurs : un code a 3 à 6 anneaux (ou un seul anneau noir, une résistance zéro ohm), par exemple : ohmchromatix decode jaune violet rouge or" decode gold red --lang fr
says "" "ohmchromatix: led : 3 x VF 2 V = 6 V n'est pas inférieure à l'alimentation 5 V : il ne reste rien pour la résistance" led 5 2 20mA --leds 3 --lang fr
says "" "ohmchromatix: quiz : --count '0' : indiquez de 1 à 100 questions" quiz --count 0 --lang fr
says "LANG=ru_RU.UTF-8" "ohmchromatix: decode: 1 цвет: в коде от 3 до 6 полос (или одна чёрная полоса, перемычка 0 Ω), например: ohmchromatix decode жёлтый фиолетовый красный золотой" decode red
says "LANG=ru_RU.UTF-8" "ohmchromatix: decode: 0 цветов: в коде от 3 до 6 полос (или одна чёрная полоса, перемычка 0 Ω), например: ohmchromatix decode жёлтый фиолетовый красный золотой" decode
says "LANG=ja_JP.UTF-8" "ohmchromatix: smd: '99C': EIA-96 の値の番号は 01～96 で、99 ではありません。SMD コードは 3 桁の数字 (472)、4 桁の数字 (4702)、小数点を表す R を挟んだ数字 (4R7、R47、1R00)、または EIA-96 の 2 桁の数字と文字 (01C) です" smd 99C
says "LANG=zh_CN.UTF-8" "ohmchromatix: divide: --parts '4': 请指定 2 或 3 (为 3 时，其中一臂可由两个电阻组成)" divide 12 3.3 --parts 4
# The C locale and --json: the English as it always was.
says "LC_ALL=C" "ohmchromatix: decode: 2 colours: a code has 3 to 6 bands (or one black band, a zero-ohm link), as in: ohmchromatix decode yellow violet red gold" decode gold red
[ "$(env -i LANG=de_DE.UTF-8 "$program" --json decode gold red 2>&1)" = "$(env -i "$program" --json decode gold red 2>&1)" ] || {
    echo "FAIL: a refusal under --json differs in German"
    failures=$((failures + 1))
}

# Every command's text answer in German and in Russian or Japanese (their plurals and list
# separator), with the decimal comma where the language writes one: settings | words | a line.
while IFS='|' read -r settings words line; do
    # shellcheck disable=SC2086 # the words are words
    says "$settings" "$line" $words </dev/null
done <<'EOF'
LANG=de_DE.UTF-8|series 4k7|E24: enthalten, darunter 4,3 kΩ (+9,3 %), darüber 5,1 kΩ (-7,84 %), näher: 5,1 kΩ
LANG=ru_RU.UTF-8|series 4k7|E12: входит, ниже 3,9 kΩ (+20,51 %), выше 5,6 kΩ (-16,07 %), ближе 5,6 kΩ
LANG=de_DE.UTF-8|smd 10R|EIA-96: 1,24 Ω, Toleranz ±1 %, Bereich 1,2276 Ω bis 1,2524 Ω
LANG=ja_JP.UTF-8|smd 10R|3桁: 10 Ω、許容差の表示なし
LANG=ja_JP.UTF-8|encode 4k7|SMD コード: 472 (3桁)、4701 (4桁)
LANG=de_DE.UTF-8|combine 4k8 --parts 2 --count 1|durchsucht: E24 von 1 Ω bis 10 MΩ, 169 Werte, bis zu 2 Bauteile
LANG=de_DE.UTF-8|combine 4k8 --parts 2 --count 1|   4,7 kΩ: gelb violett rot gold
LANG=ru_RU.UTF-8|combine 3k3 --from 1k,2k2,4k7,10k --count 1|поиск: список от 1 kΩ до 10 kΩ, 4 номинала, до 3 резисторов
LANG=de_DE.UTF-8|divide 12 3.3 --count 1|   ungünstigster Fall bei ±5 %: ≈ 3,06515 V bis ≈ 3,54381 V, enthält 3,3 V
LANG=ru_RU.UTF-8|divide 12 3.3 --count 1|поиск: E24 от 1 Ω до 10 MΩ, 169 номиналов, до 2 резисторов
LANG=de_DE.UTF-8|led 12 3.1 15m --leds 3 --from 100,1k|darunter: 100 Ω: 27 mA, 72,9 mW, Belastbarkeit 1/4 W: braun schwarz braun gold
LANG=ja_JP.UTF-8|led 5 2.0 20mA|下側: 130 Ω: ≈ 23.1 mA、≈ 69.2 mW、定格電力 1/4 W: 茶 橙 茶 金
LANG=de_DE.UTF-8|quiz --seed 7 --count 1|1/1 lies blau grau braun gold: Wert? (oder wähle a 860 Ω, b 780 Ω, c 690 Ω, d 680 Ω)
LANG=ru_RU.UTF-8|quiz --seed 7 --count 3|ввод закончился после 0 из 3 вопросов
LANG=ru_RU.UTF-8|quiz --seed 7 --count 21|раунд: 21 вопрос, зерно 7
LANG=de_DE.UTF-8|--help|Befehle:
LANG=de_DE.UTF-8|encode --help|  --lang CODE        die Antworten und diese Hilfe in en, de, fr, es, it, pt_BR, pl, ru, ja
EOF
# The quiz's verdict and worked reading, an answer read from standard input.
out=$(printf 'b\n' | env -i LANG=de_DE.UTF-8 "$program" quiz --seed 7 --count 1 2>&1)
grep -qxF "falsch: du hast 780 Ω angegeben; falsch gelesen: 1. Ring (blau 6, nicht violett 7); richtig gelesen: blau 6, grau 8, braun ×10: 680 Ω; gold ±5 %" <<<"$out" &&
    grep -qxF "noch unsicher: blau als Ziffer (6), 680 Ω" <<<"$out" || {
    echo "FAIL: the German quiz's verdict: $out"
    failures=$((failures + 1))
}

# --json is the same bytes in every language, for every command.
while read -r words; do
    # shellcheck disable=SC2086
    english=$(env -i "$program" $words --json 2>&1)
    # shellcheck disable=SC2086
    [ "$(env -i LANG=de_DE.UTF-8 "$program" $words --json 2>&1)" = "$english" ] &&
        [ "$(env -i LC_ALL=ja_JP.UTF-8 "$program" $words --json --lang ru 2>&1)" = "$english" ] || {
        echo "FAIL: $words --json in German or Russian differs from the English"
        failures=$((failures + 1))
    }
done <<'EOF'
series 4k7
smd 10R
combine 4k8 --parts 2 --count 2
divide 12 3.3 --count 1
led 5 2.0 20mA
quiz --seed 7 --count 3
--help
EOF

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
