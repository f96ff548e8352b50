#!/usr/bin/env bash
# Builds the Debian package from the build directory, as the `package` target does, and checks
# it: its control fields and computed dependencies, that it holds exactly what `cmake --install`
# installs with the expected modes, lintian, the AppStream metadata and the desktop entry, and
# that the program unpacked into a scratch root starts, finds no display and ends with status 1.
#   check_deb.sh BUILD_DIR VERSION
# Everything it writes is in its own temporary directory (cpack -B), except the build's
# install_manifest.txt, which every install rewrites: the test shares a lock on it.
# Exit status 77 (skipped) when a packaging tool is missing.
set -euo pipefail
build=$1
version=$2

missing=()
for tool in cpack dpkg-deb dpkg-shlibdeps lintian appstreamcli desktop-file-validate readelf; do
    command -v "$tool" >/dev/null || missing+=("$tool")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "SKIP: missing ${missing[*]} (packages dpkg-dev, lintian, appstream, desktop-file-utils, binutils)"
    exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; fail "cpack did not build the package"; }
arch=$(dpkg --print-architecture)
deb="$work/out/ohmchromatix_${version}_${arch}.deb"
[ -f "$deb" ] || { ls "$work/out"; fail "no package named $(basename "$deb")"; }

echo "--- dpkg-deb --info"
dpkg-deb --info "$deb"
field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = ohmchromatix ] || fail "package name"
[ "$(field Version)" = "$version" ] || fail "version $(field Version), the project's is $version"
[ "$(field Architecture)" = "$arch" ] || fail "architecture"
[ -n "$(field Maintainer)" ] || fail "no maintainer"
[ "$(field Section)" = electronics ] && [ "$(field Priority)" = optional ] || fail "section or priority"
[ -z "$(field Homepage)" ] || fail "a homepage the project does not have"
description=$(field Description)
[ "$(wc -l <<<"$description")" -ge 4 ] || fail "no long description under the synopsis"
# Computed by dpkg-shlibdeps from the binary: SDL and the C library at least, with versions.
depends=$(field Depends)
for library in libc6 libsdl2-2.0-0 libstdc++6; do
    found=no
    while read -r entry; do
        [[ $entry == "$library (>= "*")" ]] && found=yes
    done < <(tr ',' '\n' <<<"$depends")
    [ $found = yes ] || fail "Depends has no versioned $library: $depends"
done
dpkg-deb --ctrl-tarfile "$deb" | tar -tvf - >"$work/control.list"
grep -q ' \./md5sums$' "$work/control.list" || fail "no md5sums"
if grep -v '^d' "$work/control.list" | grep -qv '^-rw-r--r-- root/root'; then
    cat "$work/control.list"; fail "control files not 0644 root/root"
fi

echo "--- dpkg-deb --contents"
dpkg-deb --contents "$deb" | tee "$work/contents.list"
# Directories 0755, the programs 0755 (the command in bin/, the window program it execs in
# libexec/), everything else 0644, all owned by root.
while read -r mode owner _ _ _ path _; do
    [[ $mode == l* ]] && continue
    case $path in
        */) expected=drwxr-xr-x ;;
        ./usr/bin/* | ./usr/libexec/ohmchromatix/*) expected=-rwxr-xr-x ;;
        *) expected=-rw-r--r-- ;;
    esac
    [ "$mode" = "$expected" ] && [ "$owner" = root/root ] || fail "$path is $mode $owner, not $expected root/root"
done <"$work/contents.list"

# The package holds what an install to /usr puts there, no more and no less.
DESTDIR="$work/stage" cmake --install "$build" --prefix /usr >/dev/null
(cd "$work/stage" && find . ! -type d | sort) >"$work/installed.list"
awk '$1 !~ /^d/ {print $6}' "$work/contents.list" | sort >"$work/packaged.list"
diff -u "$work/installed.list" "$work/packaged.list" ||
    fail "the package differs from what cmake --install installs (- installed only, + packaged only)"
expected=(./usr/bin/ohmchromatix
          ./usr/libexec/ohmchromatix/ohmchromatix-window
          ./usr/share/applications/ohmchromatix.desktop
          ./usr/share/icons/hicolor/256x256/apps/ohmchromatix.png
          ./usr/share/metainfo/invalid.ohmchromatix.ohmchromatix.metainfo.xml
          ./usr/share/doc/ohmchromatix/copyright
          ./usr/share/doc/ohmchromatix/changelog.gz)
man=./usr/share/man/man1/ohmchromatix.1.gz
grep -qx "$man" "$work/installed.list" && expected+=("$man")
for path in "${expected[@]}"; do
    grep -qx "$path" "$work/packaged.list" || fail "the package has no $path"
done

echo "--- lintian"
lintian_status=0
lintian --display-info "$deb" >"$work/lintian.log" 2>&1 || lintian_status=$?
grep -v '^running with root privileges' "$work/lintian.log" || true
if [ "$lintian_status" -ne 0 ] || grep -q '^E: ' "$work/lintian.log"; then
    fail "lintian reports errors (status $lintian_status)"
fi
# Built with the hardening Debian builds packages with (fortified functions, full RELRO).
for tag in hardening-no-bindnow hardening-no-fortify-functions hardening-no-relro hardening-no-pie; do
    grep -q " $tag " "$work/lintian.log" && fail "lintian reports $tag"
done

echo "--- scratch root"
root="$work/root"
dpkg -x "$deb" "$root"
binary="$root/usr/bin/ohmchromatix"
window="$root/usr/libexec/ohmchromatix/ohmchromatix-window"
for program in "$binary" "$window"; do
    readelf -S "$program" | grep -q '\.symtab' && fail "$program is not stripped"
    readelf -d "$program" | grep -q 'FLAGS.*BIND_NOW' || fail "$program is not linked with -z now"
done
# The command line loads no window libraries; the window program does, and never libpng.
readelf -d "$binary" | grep -q 'NEEDED.*libSDL2' && fail "the command loads SDL"
readelf -d "$window" | grep -q 'NEEDED.*libSDL2' || fail "the window program does not link SDL"
readelf -d "$window" | grep -q 'NEEDED.*libpng' && fail "the window program loads libpng"
zcat "$root/usr/share/doc/ohmchromatix/changelog.gz" | head -1 | grep -q "^ohmchromatix ($version) " ||
    fail "the changelog's latest entry is not version $version"
copyright="$root/usr/share/doc/ohmchromatix/copyright"
head -1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "copyright is not in the machine-readable format"
grep -q 'GNU Unifont' "$copyright" && grep -qx 'License: GPL-2+' "$copyright" ||
    fail "copyright does not name the font and its licence"
if [ -e "$root$man" ]; then
    gzip -t "$root$man" || fail "the man page is not a valid gzip file"
fi
appstreamcli validate --no-net "$root/usr/share/metainfo/invalid.ohmchromatix.ohmchromatix.metainfo.xml"
appstreamcli validate-tree --no-net "$root"
desktop-file-validate "$root/usr/share/applications/ohmchromatix.desktop"

# No display of any kind: the one-line message on standard output and status 1.
mkdir -m 700 "$work/runtime"
status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR="$work/runtime" \
    timeout 20 "$binary" </dev/null >"$work/run.out" 2>"$work/run.err" || status=$?
cat "$work/run.err" >&2
[ "$status" -eq 1 ] || fail "the unpacked program ended with status $status, not 1"
[ "$(cat "$work/run.out")" = " Must have VGA graphics hardware for OhmChromatix, sorry ..." ] &&
    [ "$(wc -l <"$work/run.out")" -eq 1 ] || { cat "$work/run.out"; fail "not the VGA message"; }
echo "package $(basename "$deb"): $(wc -l <"$work/packaged.list") files, $(stat -c %s "$deb") bytes"
