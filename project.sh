#!/usr/bin/env bash
# Sets up, builds and then runs OhmChromatix or its tests.
#   ./project.sh run    install what is missing, build, start the program
#   ./project.sh test   install what is missing, build, run the whole test suite
#   ./project.sh web    install what is missing, build the page into build-web/, serve it on
#                       127.0.0.1 (port 8000, or OHM_WEB_PORT)
set -euo pipefail
cd "$(dirname "$0")"

packages=(build-essential cmake pkg-config libsdl2-dev libpng-dev googletest libgtest-dev libgmock-dev
          libbenchmark-dev unifont valgrind locales
          # the real-window tests: X, a window manager, keyboard layouts, a Wayland compositor
          xvfb xauth xdotool imagemagick libx11-dev x11-utils openbox x11-xkb-utils weston
          # the package and its metadata
          desktop-file-utils dpkg-dev lintian appstream man-db
          # the fuzz targets
          clang-14 libclang-rt-14-dev
          # the browser build and its tests: emscripten, node (which may come with its own npm), chromium
          emscripten nodejs chromium)
command -v npm >/dev/null || packages+=(npm)

install_missing() {
    local missing=()
    for package in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}" >/dev/null
}

build() {
    cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build build -j"$(nproc)"
}

case "${1:-}" in
run)
    install_missing
    build
    exec build/ohmchromatix
    ;;
test)
    install_missing
    build
    ctest --test-dir build --output-on-failure -j"$(nproc)"
    ;;
web)
    install_missing
    tools/web/build.sh build-web
    exec node web/serve.mjs build-web/site --port "${OHM_WEB_PORT:-8000}"
    ;;
*)
    echo "usage: $0 run|test|web" >&2
    exit 2
    ;;
esac
