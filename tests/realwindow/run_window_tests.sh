#!/usr/bin/env bash
# Real-window tests: a private X server (Xvfb), the program in it, and input and screenshots in
# the program's own 640 x 480 picture coordinates, translated through the window's geometry
# (which takes care of any scale and of letterbox bars).
#
# Run directly, as a smoke test:
#   run_window_tests.sh [-o DIR] PROGRAM [ARGS...]
#     starts Xvfb, runs PROGRAM, waits for its window, waits until the picture is still, saves
#     DIR/screenshot.png (the X screen) and DIR/picture.png (the 640 x 480 picture), closes the
#     window with its close button and expects status 0. DIR defaults to a temporary folder.
#
# Or source it and use the functions (each fails with a message on stderr):
#   rw_load_facts BUILD_DIR        sources the main screen's facts the build generates from the
#                                  program's C++ (BUILD_DIR/screen_facts.sh, or
#                                  $OHM_SCREEN_FACTS_SH): SCREEN_WIDTH, SCREEN_HEIGHT, PALETTE,
#                                  BANDn_ATTRIBUTES, START_INDEX, FILL_X/Y, PICTURE_CLICK_X/Y,
#                                  TABLE_CLICK_X/Y (tools/facts/ScreenFacts.cpp); the geometry
#                                  and picture functions need it
#   rw_require                     status 77 (the usual "skipped") when Xvfb, xdotool, ImageMagick
#                                  or a C compiler with Xlib is missing
#   rw_start_xvfb [WxHxD]          Xvfb on a free display (default 1280x1024x24), accepting
#                                  clients; exports DISPLAY, makes RW_TMP, and sets an EXIT trap to
#                                  rw_cleanup unless RW_NO_TRAP=1
#   rw_stop_xvfb                   ends Xvfb, as when the display goes away under the program
#   rw_start_wm                    starts openbox if it is installed (full screen and focus changes
#                                  need a window manager); fails when there is none
#   rw_start PROGRAM [ARGS...]     starts the program in the background: RW_PID; its output goes
#                                  to $RW_TMP/stdout and $RW_TMP/stderr
#   rw_wait_window [SECONDS]       waits (default 10 s) for a mapped window named "OhmChromatix",
#                                  focuses it and reads its geometry: RW_WINDOW, and
#                                  RW_WINDOW_SECONDS, the time since rw_start (about +-10 ms)
#   rw_geometry                    reads the geometry again (after a resize or full screen):
#                                  RW_WIN_X RW_WIN_Y RW_WIN_W RW_WIN_H, and the picture inside the
#                                  window RW_PIC_X RW_PIC_Y RW_PIC_W RW_PIC_H
#   rw_to_screen PX PY             prints "X Y", the screen pixel at the middle of picture pixel
#                                  (PX, PY)
#   rw_move PX PY                  moves the pointer over picture pixel (PX, PY)
#   rw_press PX PY [BUTTON]        moves there and presses BUTTON (1 left, 2 middle, 3 right;
#   rw_release PX PY [BUTTON]        default 1), or releases it
#   rw_click PX PY [BUTTON]        press, hold for RW_CLICK_HOLD seconds (default 0.1, long enough
#                                  for the program to see the button held), release
#   rw_key KEY...                  xdotool key names, for example alt+o Escape y F11
#   rw_type TEXT                   types TEXT
#   rw_wait_still [SECONDS]        waits (default 5 s) until the picture is the same in two
#                                  captures 0.2 s apart
#   rw_screenshot FILE             the whole X screen as PNG
#   rw_picture FILE                the program's picture, cut out of the screen and scaled back to
#                                  640 x 480 by point sampling, as PNG
#   rw_pixel FILE X Y              prints "R,G,B" (0..255) of pixel (X, Y) of an image
#   rw_close                       the window's close button (a WM_DELETE_WINDOW request)
#   rw_signal SIGNAL               sends SIGNAL (INT, TERM, ...) to the program
#   rw_wait_exit [SECONDS]         waits (default 10 s) for the program to end: RW_STATUS
#   rw_peak_rss                    prints the program's peak resident size in kB (while it runs)
#   rw_cleanup                     ends the program, the window manager and Xvfb, and removes
#                                  RW_TMP unless RW_KEEP=1

# A library: callers pass the optional arguments the script itself leaves out.
# shellcheck disable=SC2120
RW_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

rw_load_facts() {
    local facts=${OHM_SCREEN_FACTS_SH:-$1/screen_facts.sh}
    [[ -r $facts ]] || { echo "no $facts (the build's target screen-facts makes it)" >&2; return 2; }
    # shellcheck source=/dev/null
    source "$facts"
}
RW_CLICK_HOLD=${RW_CLICK_HOLD:-0.1}
RW_PID=
RW_WM_PID=
RW_XVFB_PID=
RW_DISPLAY_LOCK=
RW_LOCKS=${TMPDIR:-/tmp}/realwindow-displays

rw_fail() {
    echo "realwindow: $*" >&2
    return 1
}

rw_require() {
    local tool
    for tool in Xvfb flock xdotool xwininfo xprop import convert cc; do
        if ! command -v "$tool" >/dev/null; then
            echo "realwindow: $tool is missing; skipping" >&2
            return 77
        fi
    done
    if [[ ! -e /usr/include/X11/Xlib.h ]]; then
        echo "realwindow: the Xlib headers are missing; skipping" >&2
        return 77
    fi
}

rw_start_xvfb() {
    local screen=${1:-1280x1024x24} attempt display lock
    if [[ -z ${RW_TMP:-} || ! -d $RW_TMP ]]; then
        RW_TMP=$(mktemp -d "${TMPDIR:-/tmp}/realwindow.XXXXXX") || return 1
    fi
    [[ ${RW_NO_TRAP:-0} == 1 ]] || trap rw_cleanup EXIT
    mkdir -p "$RW_LOCKS" || return 1
    # The display number is chosen here rather than by Xvfb's own probing (-displayfd alone),
    # so that servers starting at the same moment never try the same number. A number is ours
    # while this shell holds its lock (flock ends with the process, however it ends); one with an
    # X lock file or socket belongs to some other server.
    for ((attempt = 0; attempt < 50; attempt++)); do
        display=$((200 + RANDOM % 3000))
        [[ -e /tmp/.X$display-lock || -e /tmp/.X11-unix/X$display ]] && continue
        exec {lock}>"$RW_LOCKS/$display" || continue
        if ! flock -n "$lock"; then
            exec {lock}>&-
            continue
        fi
        if rw_try_display "$display" "$screen"; then
            RW_DISPLAY_LOCK=$lock
            DISPLAY=":$display"
            export DISPLAY
            return 0
        fi
        exec {lock}>&-
    done
    cat "$RW_TMP/xvfb.log" >&2
    rw_fail "Xvfb did not start"
}

# Starts Xvfb on display $1 and waits until it writes its number (it then accepts connections);
# fails, with Xvfb ended, otherwise.
rw_try_display() {
    local display=$1 screen=$2 i
    : >"$RW_TMP/display"
    # -noreset: by default the server starts over whenever its last client leaves, and hangs up
    # on whoever connects meanwhile; every xdotool call here is a client that comes and goes.
    Xvfb ":$display" -noreset -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$RW_TMP/display" >"$RW_TMP/xvfb.log" 2>&1 &
    RW_XVFB_PID=$!
    for ((i = 0; i < 400; i++)); do
        [[ $(wc -l <"$RW_TMP/display") -ge 1 ]] && return 0
        kill -0 "$RW_XVFB_PID" 2>/dev/null || break
        sleep 0.025
    done
    rw_stop_xvfb
    return 1
}

rw_stop_xvfb() {
    rw_end_process "$RW_XVFB_PID"
    RW_XVFB_PID=
}

# Waits for openbox's start-up command, which it runs once it has started: its root window
# property (_NET_SUPPORTING_WM_CHECK) comes earlier, and a window mapped between the two was
# left unmapped for good in about one loaded start in twenty (SDL then waits for ever).
rw_start_wm() {
    command -v openbox >/dev/null || rw_fail "no window manager (openbox) installed" || return 1
    rm -f "$RW_TMP/wm-ready"
    openbox --startup "touch '$RW_TMP/wm-ready'" >"$RW_TMP/wm.log" 2>&1 &
    RW_WM_PID=$!
    local i
    for ((i = 0; i < 400; i++)); do
        [[ -e $RW_TMP/wm-ready ]] && return 0
        kill -0 "$RW_WM_PID" 2>/dev/null || break
        sleep 0.025
    done
    rw_fail "the window manager did not start"
}

rw_now_ms() { echo $(($(date +%s%N) / 1000000)); }

rw_start() {
    RW_START_MS=$(rw_now_ms)
    "$@" >"$RW_TMP/stdout" 2>"$RW_TMP/stderr" &
    RW_PID=$!
}

# Polls instead of `xdotool search --sync`, which looks only every half second and keeps
# waiting when the program has already died.
rw_wait_window() {
    local seconds=${1:-10} deadline window
    deadline=$(($(rw_now_ms) + seconds * 1000))
    while (($(rw_now_ms) < deadline)); do
        window=$(xdotool search --onlyvisible --name '^OhmChromatix$' 2>/dev/null | head -n 1)
        if [[ -n $window ]]; then
            RW_WINDOW=$window
            RW_WINDOW_SECONDS=$(awk -v ms=$(($(rw_now_ms) - RW_START_MS)) 'BEGIN { printf "%.3f", ms / 1000 }')
            xdotool windowfocus --sync "$RW_WINDOW" 2>/dev/null
            rw_geometry
            return
        fi
        if [[ -n $RW_PID ]] && ! kill -0 "$RW_PID" 2>/dev/null; then
            wait "$RW_PID"
            local status=$?
            cat "$RW_TMP/stdout" "$RW_TMP/stderr" >&2
            rw_fail "the program ended with status $status before its window appeared"
            return
        fi
        sleep 0.01
    done
    rw_fail "no window named OhmChromatix after $seconds s"
}

# xwininfo's absolute position is right under a reparenting window manager too, where
# `xdotool getwindowgeometry` counts the frame twice.
rw_geometry() {
    local info
    info=$(xwininfo -id "$RW_WINDOW") || return 1
    RW_WIN_X=$(awk '/Absolute upper-left X:/ { print $4 }' <<<"$info")
    RW_WIN_Y=$(awk '/Absolute upper-left Y:/ { print $4 }' <<<"$info")
    RW_WIN_W=$(awk '/^ *Width:/ { print $2 }' <<<"$info")
    RW_WIN_H=$(awk '/^ *Height:/ { print $2 }' <<<"$info")
    # The largest 4:3 area that fits, centred, as the backend draws it.
    if ((RW_WIN_W * SCREEN_HEIGHT <= RW_WIN_H * SCREEN_WIDTH)); then
        RW_PIC_W=$RW_WIN_W
        RW_PIC_H=$((RW_WIN_W * SCREEN_HEIGHT / SCREEN_WIDTH))
    else
        RW_PIC_H=$RW_WIN_H
        RW_PIC_W=$((RW_WIN_H * SCREEN_WIDTH / SCREEN_HEIGHT))
    fi
    RW_PIC_X=$(((RW_WIN_W - RW_PIC_W) / 2))
    RW_PIC_Y=$(((RW_WIN_H - RW_PIC_H) / 2))
}

rw_to_screen() {
    local px=$1 py=$2
    echo "$((RW_WIN_X + RW_PIC_X + (2 * px + 1) * RW_PIC_W / 1280))" \
        "$((RW_WIN_Y + RW_PIC_Y + (2 * py + 1) * RW_PIC_H / 960))"
}

rw_move() {
    local at
    at=$(rw_to_screen "$1" "$2")
    # shellcheck disable=SC2086
    xdotool mousemove $at
}

rw_press() { rw_move "$1" "$2" && xdotool mousedown "${3:-1}"; }
rw_release() { rw_move "$1" "$2" && xdotool mouseup "${3:-1}"; }

rw_click() {
    rw_press "$1" "$2" "${3:-1}" || return
    sleep "$RW_CLICK_HOLD"
    xdotool mouseup "${3:-1}"
}

rw_key() { xdotool key "$@"; }
rw_type() { xdotool type -- "$1"; }

rw_screenshot() { import -window root "$1"; }

rw_picture() {
    local shot="$RW_TMP/picture-screen.png"
    rw_screenshot "$shot" || return
    convert "$shot" -crop "${RW_PIC_W}x${RW_PIC_H}+$((RW_WIN_X + RW_PIC_X))+$((RW_WIN_Y + RW_PIC_Y))" +repage \
        -sample "${SCREEN_WIDTH}x${SCREEN_HEIGHT}!" "$1"
}

rw_pixel() {
    convert "$1" -crop "1x1+$2+$3" +repage -depth 8 \
        -format '%[fx:int(255*r+.5)],%[fx:int(255*g+.5)],%[fx:int(255*b+.5)]' info:
}

rw_wait_still() {
    local seconds=${1:-5} deadline previous="" current
    deadline=$(($(rw_now_ms) + seconds * 1000))
    while (($(rw_now_ms) < deadline)); do
        rw_picture "$RW_TMP/still.png" || return
        current=$(convert "$RW_TMP/still.png" -format '%#' info:)
        [[ $current == "$previous" ]] && return 0
        previous=$current
        sleep 0.2
    done
    rw_fail "the picture kept changing for $seconds s"
}

rw_close() {
    if [[ ! -x $RW_TMP/close_window ]]; then
        cc -O2 -o "$RW_TMP/close_window" "$RW_DIR/close_window.c" -lX11 || return
    fi
    "$RW_TMP/close_window" "$RW_WINDOW"
}

rw_signal() { kill -s "$1" "$RW_PID"; }

rw_wait_exit() {
    local seconds=${1:-10} deadline
    deadline=$(($(rw_now_ms) + seconds * 1000))
    while kill -0 "$RW_PID" 2>/dev/null; do
        (($(rw_now_ms) < deadline)) || rw_fail "the program still runs after $seconds s" || return
        sleep 0.01
    done
    wait "$RW_PID"
    RW_STATUS=$?
    RW_PID=
}

rw_peak_rss() { awk '/^VmHWM:/ { print $2 }' "/proc/$RW_PID/status"; }

rw_end_process() {
    local pid=$1 i
    [[ -n $pid ]] && kill -0 "$pid" 2>/dev/null || return 0
    kill -TERM "$pid" 2>/dev/null
    for ((i = 0; i < 100; i++)); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.02
    done
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
}

rw_cleanup() {
    rw_end_process "$RW_PID"
    rw_end_process "$RW_WM_PID"
    rw_end_process "$RW_XVFB_PID"
    RW_PID='' RW_WM_PID='' RW_XVFB_PID=
    if [[ -n $RW_DISPLAY_LOCK ]]; then
        exec {RW_DISPLAY_LOCK}>&-
        RW_DISPLAY_LOCK=
    fi
    if [[ -n ${RW_TMP:-} && ${RW_KEEP:-0} != 1 ]]; then
        rm -rf "$RW_TMP"
    fi
}

rw_main() {
    local out=""
    if [[ ${1:-} == -o ]]; then
        out=$2
        shift 2
    fi
    [[ $# -ge 1 ]] || { echo "usage: run_window_tests.sh [-o DIR] PROGRAM [ARGS...]" >&2; return 2; }
    rw_require || return
    rw_load_facts "$(dirname "$1")" || return
    rw_start_xvfb || return
    out=${out:-$(mktemp -d "${TMPDIR:-/tmp}/realwindow-out.XXXXXX")}
    mkdir -p "$out"
    rw_start "$@"
    rw_wait_window || return
    rw_wait_still || return
    rw_screenshot "$out/screenshot.png" || return
    rw_picture "$out/picture.png" || return
    echo "window after ${RW_WINDOW_SECONDS} s at ${RW_WIN_X},${RW_WIN_Y} ${RW_WIN_W}x${RW_WIN_H}; peak RSS $(rw_peak_rss) kB"
    echo "screenshots in $out"
    rw_close || return
    rw_wait_exit || return
    if ((RW_STATUS != 0)); then
        cat "$RW_TMP/stderr" >&2
        rw_fail "the program ended with status $RW_STATUS after its close button"
        return
    fi
    echo "closed with status 0"
}

if [[ ${BASH_SOURCE[0]} == "$0" ]]; then
    rw_main "$@"
    exit
fi
