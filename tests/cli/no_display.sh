#!/usr/bin/env bash
# No command opens the window or needs a display. Under SDL's dummy video driver the window
# opens without a display, so a command that started the program would sit in its main loop
# until the timeout; without any video driver it would end with status 1 and the VGA message.
# The program itself, started the same way, shows that both probes would notice.
#   no_display.sh PROGRAM
set -uo pipefail
program=$1
failures=0
commands=(
    "decode yellow violet red gold"
    "decode gold red violet yellow --json"
    "encode 4k7 --bands 6"
    "series 4k8"
    "--help"
    "--version"
    "decode red red"
    "encode 4k75 --bands 4"
    "frobnicate"
    "--json"
)
run() { # DRIVER ARGS...
    local driver=$1 limit=${limit:-10}
    shift
    if [ -n "$driver" ]; then
        timeout "$limit" env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER="$driver" "$program" "$@" >/dev/null 2>&1
    else
        timeout "$limit" env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$program" "$@" >/dev/null 2>&1
    fi
}
for words in "${commands[@]}"; do
    for driver in "" dummy; do
        # shellcheck disable=SC2086
        run "$driver" $words
        status=$?
        if [ "$status" -ne 0 ] && [ "$status" -ne 2 ]; then
            echo "FAIL: ohmchromatix $words (video driver '${driver:-none}'): status $status"
            failures=$((failures + 1))
        fi
    done
done
limit=3 run dummy
status=$?
[ "$status" -eq 124 ] || { echo "FAIL: the program did not open its window under the dummy driver (status $status)"; failures=$((failures + 1)); }
run ""
status=$?
[ "$status" -eq 1 ] || { echo "FAIL: the program without a display ended with status $status, not 1"; failures=$((failures + 1)); }
[ "$failures" -eq 0 ] && echo "no command needed a display"
exit $((failures > 0))
