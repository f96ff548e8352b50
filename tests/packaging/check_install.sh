#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks that the program, its desktop entry and
# its icon land where a desktop's application menu finds them.
#   check_install.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
fail() { echo "FAIL: $*" >&2; exit 1; }
[ -x "$prefix/bin/ohmchromatix" ] || fail "no program in bin/"
entry="$prefix/share/applications/ohmchromatix.desktop"
[ -f "$entry" ] || fail "no desktop entry"
grep -qx 'Exec=ohmchromatix' "$entry" || fail "desktop entry does not start the program"
grep -qx 'Icon=ohmchromatix' "$entry" || fail "desktop entry names another icon"
if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$entry"; fi
icon="$prefix/share/icons/hicolor/256x256/apps/ohmchromatix.png"
[ -f "$icon" ] || fail "no icon"
identify -format '%w x %h %[channels]\n' "$icon" | grep -q '^256 x 256 srgba' || fail "icon is not a 256 x 256 picture with transparency"
echo "installed: $(cd "$prefix" && find . -type f | sort | tr '\n' ' ')"
