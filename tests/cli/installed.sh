#!/usr/bin/env bash
# An installed copy: the commands work from the installed program, and the man page is
# installed compressed where man finds it.
#   installed.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
fail() { echo "FAIL: $*" >&2; exit 1; }
program="$prefix/bin/ohmchromatix"
[ -x "$program" ] || fail "no program in bin/"
"$program" decode yellow violet red gold | grep -qx 'value: 4.7 kΩ' || fail "the installed program does not decode"
"$program" --version | grep -qx 'ohmchromatix [0-9.]*' || fail "the installed program has no version"
page=$(find "$prefix" -path '*/man1/ohmchromatix.1.gz')
[ -n "$page" ] || fail "no man page in man1/"
[ "${page#"$prefix"/}" = "share/man/man1/ohmchromatix.1.gz" ] || fail "the man page is at ${page#"$prefix"/}"
gzip -t "$page" || fail "the man page is not gzip"
# gzip -n: no file name or time stamp in the header, so that the package is reproducible.
[ "$(od -An -tx1 -j4 -N4 "$page" | tr -d ' ')" = "00000000" ] || fail "the man page's gzip header has a time stamp"
if command -v man >/dev/null; then
    MANWIDTH=80 man -l "$page" 2>/dev/null | grep -q 'decode' || fail "man cannot render the installed page"
fi
echo "installed: $(cd "$prefix" && find . -type f | sort | tr '\n' ' ')"
