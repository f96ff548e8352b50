#!/usr/bin/env bash
# Sets up, builds and then runs OhmChromatix or its tests.
#   ./project.sh run    install what the program needs, build it alone, start it
#   ./project.sh test   install what the tests need, build everything, run the whole test suite
#   ./project.sh web    install what the page needs, build the site alone into build/web/, serve it on
#                       127.0.0.1 (port 8000, or OHM_WEB_PORT)
#   ./project.sh po     bring po/CODE.po up to the messages of the sources (tools/i18n/update-po.sh)
set -euo pipefail
cd "$(dirname "$0")"

# What each command needs, installed when missing.
# Building and running the program: the compiler, SDL, libpng (the icon tool), Xlib, gettext
# (msgfmt for the message catalogs; xgettext and msgcmp for their test).
run_packages=(build-essential cmake pkg-config libsdl2-dev libpng-dev libx11-dev gettext)
# The page: emscripten, node to build and serve it, and npm for the minifier its build installs
# (tools/web/package-lock.json; npm may come with node).
web_packages=(cmake emscripten nodejs)
command -v npm >/dev/null || web_packages+=(npm)
# The tests: everything above, and
test_packages=("${run_packages[@]}" "${web_packages[@]}"
               googletest libgtest-dev libgmock-dev libbenchmark-dev unifont valgrind locales
               # the real-window tests: X, a window manager, keyboard layouts, a Wayland compositor
               xvfb xauth xdotool imagemagick x11-utils openbox x11-xkb-utils weston
               # the package and its metadata
               desktop-file-utils dpkg-dev lintian appstream man-db
               # the style checks
               clang-format-14 clang-tidy-14
               # the fuzz targets
               clang-14 libclang-rt-14-dev
               # the page's tests in a browser
               chromium)

install_missing() { # PACKAGE...
    local missing=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}" >/dev/null
}

configure() {
    cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
}

case "${1:-}" in
run)
    install_missing "${run_packages[@]}"
    configure
    # The program only: the command and the window program it starts.
    cmake --build build -j"$(nproc)" --target ohmchromatix
    exec build/ohmchromatix
    ;;
test)
    install_missing "${test_packages[@]}"
    configure
    cmake --build build -j"$(nproc)"
    ctest --test-dir build --output-on-failure -j"$(nproc)"
    ;;
web)
    install_missing "${web_packages[@]}"
    tools/web/build.sh build/web --site
    exec node tools/web/serve.mjs build/web/site --port "${OHM_WEB_PORT:-8000}"
    ;;
po)
    install_missing gettext nodejs
    exec tools/i18n/update-po.sh
    ;;
*)
    echo "usage: $0 run|test|web|po" >&2
    exit 2
    ;;
esac
