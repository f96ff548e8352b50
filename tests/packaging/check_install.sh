#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks that the program, its desktop entry and
# its icon land where a desktop's application menu finds them, that the installed program
# answers its commands (in German too, from the installed catalogs) and starts the installed
# window program, and that the man page is installed compressed where man finds it.
#   check_install.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
fail() { echo "FAIL: $*" >&2; exit 1; }
[ -x "$prefix/bin/ohmchromatix" ] || fail "no program in bin/"
[ -x "$prefix/libexec/ohmchromatix/ohmchromatix-window" ] || fail "no window program in libexec/ohmchromatix/"
entry="$prefix/share/applications/ohmchromatix.desktop"
[ -f "$entry" ] || fail "no desktop entry"
grep -qx 'Exec=ohmchromatix' "$entry" || fail "desktop entry does not start the program"
grep -qx 'Icon=ohmchromatix' "$entry" || fail "desktop entry names another icon"
if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$entry"; fi
icon="$prefix/share/icons/hicolor/256x256/apps/ohmchromatix.png"
[ -f "$icon" ] || fail "no icon"
identify -format '%w x %h %[channels]\n' "$icon" | grep -q '^256 x 256 srgba' || fail "icon is not a 256 x 256 picture with transparency"
program="$prefix/bin/ohmchromatix"
# Whole outputs, so that grep -q stopping early cannot end the program with SIGPIPE.
grep -qx 'value: 4.7 kΩ' <<<"$("$program" decode yellow violet red gold)" || fail "the installed program does not decode"
grep -qx 'ohmchromatix [0-9.]*' <<<"$("$program" --version)" || fail "the installed program has no version"
# The message catalogs where gettext looks, and the installed program finds them.
for code in $(grep -v '^#' "$(dirname "$0")/../../po/LINGUAS"); do
    [ -f "$prefix/share/locale/$code/LC_MESSAGES/ohmchromatix.mo" ] || fail "no $code catalog in share/locale/"
done
grep -qx 'Wert: 4,7 kΩ' <<<"$(env -i LANG=de_DE.UTF-8 "$program" encode 4k7)" ||
    fail "the installed program does not answer in German"
# Without arguments the installed command becomes the installed window program, which finds no display.
status=0
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR="$prefix" timeout 20 "$program" </dev/null 2>/dev/null) || status=$?
[ "$status" -eq 1 ] && [ "$out" = " Must have VGA graphics hardware for OhmChromatix, sorry ..." ] ||
    fail "the installed program without a display: status $status, printed: $out"
# A command with no window program beside it or in libexec/ says so and fails.
mkdir -p "$prefix/alone/bin" && cp "$program" "$prefix/alone/bin/"
status=0
err=$(env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/alone/bin/ohmchromatix" 2>&1 >/dev/null) || status=$?
[ "$status" -eq 1 ] && [[ $err == "ohmchromatix: cannot start the window program "*": No such file or directory" ]] ||
    fail "the command without its window program: status $status, said: $err"
"$prefix/alone/bin/ohmchromatix" --version >/dev/null || fail "the command alone does not answer"
page=$(find "$prefix" -path '*/man1/ohmchromatix.1.gz')
[ -n "$page" ] || fail "no man page in man1/"
[ "${page#"$prefix"/}" = "share/man/man1/ohmchromatix.1.gz" ] || fail "the man page is at ${page#"$prefix"/}"
gzip -t "$page" || fail "the man page is not gzip"
# gzip -n: no file name or time stamp in the header, so that the package is reproducible.
[ "$(od -An -tx1 -j4 -N4 "$page" | tr -d ' ')" = "00000000" ] || fail "the man page's gzip header has a time stamp"
if command -v man >/dev/null; then
    grep -q 'decode' <<<"$(MANWIDTH=80 man -l "$page" 2>/dev/null)" || fail "man cannot render the installed page"
fi
echo "installed: $(cd "$prefix" && find . -type f | sort | tr '\n' ' ')"
