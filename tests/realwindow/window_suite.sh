#!/usr/bin/env bash
# The program in a real window under Xvfb, driven by real X input.
#   window_suite.sh SCENARIO PROGRAM
# Exit status 0 pass, 1 fail (with a message), 77 skipped (a tool is missing).
# A failing check saves the picture it saw to realwindow-failures/ in the current folder.
#
# Every wait polls the screen until the expected picture has been seen twice in a row, so the
# checks neither race the program nor sleep for fixed long times.

set -u
SCENARIO=${1:-}
PROGRAM=${2:-}
[[ -n $SCENARIO && -x $PROGRAM ]] || { echo "usage: window_suite.sh SCENARIO PROGRAM" >&2; exit 2; }
PROGRAM=$(cd "$(dirname "$PROGRAM")" && pwd)/$(basename "$PROGRAM")

# shellcheck source=run_window_tests.sh
source "$(dirname "${BASH_SOURCE[0]}")/run_window_tests.sh"
GOLDEN=$(cd "$RW_DIR/../golden" && pwd)
FAILURES=${RW_FAILURES:-$PWD/realwindow-failures}

# The main screen's facts, generated from the program's C++ by the build beside it
# (tools/facts/ScreenFacts.cpp): SCREEN_WIDTH and SCREEN_HEIGHT; PALETTE, 0..63 components as
# start-up programs them; BANDn_ATTRIBUTES, the palette attribute of every entry of band n's
# table in the order a left click steps through; START_INDEX; FILL_X/Y, a point inside each
# painted band; PICTURE_CLICK_X/Y and TABLE_CLICK_X/Y, where a click steps each band on the
# picture and in its table column.
rw_load_facts "$(dirname "$PROGRAM")" || exit 2
# Each band's column of the table's Value row (text row 26).
VALUE_CUT=("144x16+72+400" "144x16+232+400" "128x16+392+400" "104x16+528+400")
OHMS_CUT="${SCREEN_WIDTH}x16+0+320"

fail() {
    echo "FAIL [$SCENARIO]: $*" >&2
    exit 1
}

skip() {
    echo "SKIP [$SCENARIO]: $*" >&2
    exit 77
}

note() { echo "[$SCENARIO] $*"; }

eight_bit_rgb() {
    local r g b
    read -r r g b <<<"${PALETTE[$1]}"
    echo "$(((r * 255 + 31) / 63)),$(((g * 255 + 31) / 63)),$(((b * 255 + 31) / 63))"
}

band_attribute() {
    local entry="BAND$1_ATTRIBUTES[$2]"
    echo "${!entry}"
}

band_size() {
    local -n entries="BAND$1_ATTRIBUTES"
    echo "${#entries[@]}"
}

start_xvfb() {
    RW_TMP=$(mktemp -d "${TMPDIR:-/tmp}/realwindow.XXXXXX") || fail "no temporary folder"
    rw_start_xvfb "$@" || fail "Xvfb did not start"
    cc -O2 -o "$RW_TMP/grab_picture" "$RW_DIR/grab_picture.c" -lX11 || fail "cannot build grab_picture"
    # The references in the capture's form, so that equal pictures are equal files.
    local golden
    for golden in "$GOLDEN"/*.png; do
        convert "$golden" -depth 8 "ppm:$RW_TMP/golden-$(basename "$golden" .png).ppm" || fail "cannot read $golden"
    done
}

# The picture as a SCREEN_WIDTH x SCREEN_HEIGHT PPM, from the geometry of the last rw_geometry.
capture() {
    "$RW_TMP/grab_picture" $((RW_WIN_X + RW_PIC_X)) $((RW_WIN_Y + RW_PIC_Y)) "$RW_PIC_W" "$RW_PIC_H" "$1"
}

golden_ppm() { echo "$RW_TMP/golden-$1.ppm"; }

# "R,G,B" of picture pixel (X, Y) of a capture.
pixel() {
    od -An -tu1 -j $((15 + ($3 * SCREEN_WIDTH + $2) * 3)) -N3 "$1" | awk '{ print $1 "," $2 "," $3 }'
}

# DIFFERENCES: the number of pixels in which two pictures differ. An unreadable picture fails
# the scenario rather than counting as a difference.
count_differences() {
    local out
    out=$(compare -metric AE "$1" "$2" null: 2>&1)
    DIFFERENCES=${out%% *}
    [[ $DIFFERENCES =~ ^[0-9]+$ ]] || fail "cannot compare $1 with $2: $out"
}

save_failure() {
    local label=$1 file=$2
    mkdir -p "$FAILURES"
    convert "$file" "$FAILURES/$SCENARIO-$label.png"
    echo "$FAILURES/$SCENARIO-$label.png"
}

# --- Checks on a captured picture: each returns 0 when it holds and leaves REASON otherwise.

# NAME: the picture equals tests/golden/NAME.png.
is_picture() {
    local golden file=$2
    golden=$(golden_ppm "$1")
    cmp -s "$golden" "$file" && return 0
    count_differences "$golden" "$file"
    REASON="$DIFFERENCES pixels differ from $1.png"
    return 1
}

# BAND:INDEX ... : every named band shows the colour of that table entry at its fill point.
has_bands() {
    local file=${!#} pair band index expected actual
    for pair in "${@:1:$#-1}"; do
        band=${pair%:*}
        index=${pair#*:}
        expected=$(eight_bit_rgb "$(band_attribute "$band" "$index")")
        actual=$(pixel "$file" "${FILL_X[$band]}" "${FILL_Y[$band]}")
        if [[ $actual != "$expected" ]]; then
            REASON="band $((band + 1)) shows $actual at its fill point, expected $expected (entry $index)"
            return 1
        fi
    done
}

# The picture equals tests/golden/NAME.png outside the rectangle WxH+X+Y and differs inside.
changed_only_inside() {
    local golden area=$2 file=$3 w h x y masked_file masked_golden
    golden=$(golden_ppm "$1")
    IFS='x+' read -r w h x y <<<"$area"
    masked_file="$RW_TMP/masked-file.png"
    masked_golden="$RW_TMP/masked-golden.png"
    convert "$file" -fill black -draw "rectangle $x,$y $((x + w - 1)),$((y + h - 1))" "$masked_file"
    convert "$golden" -fill black -draw "rectangle $x,$y $((x + w - 1)),$((y + h - 1))" "$masked_golden"
    count_differences "$masked_golden" "$masked_file"
    if ((DIFFERENCES != 0)); then
        REASON="$DIFFERENCES pixels outside $area differ from $1.png"
        return 1
    fi
    cut_differs "$1" "$area" "$file" || { REASON="nothing changed inside $area"; return 1; }
}

# The rectangle WxH+X+Y differs between tests/golden/NAME.png and the picture.
cut_differs() {
    local golden area=$2 file=$3
    golden=$(golden_ppm "$1")
    convert "$golden" -crop "$area" +repage "$RW_TMP/cut-golden.png"
    convert "$file" -crop "$area" +repage "$RW_TMP/cut-file.png"
    count_differences "$RW_TMP/cut-golden.png" "$RW_TMP/cut-file.png"
    ((DIFFERENCES != 0))
}

# wait_for LABEL SECONDS CHECK [ARGS...]: captures the picture until CHECK ARGS... FILE holds
# on two captures in a row that are the same picture; fails after SECONDS. The window's geometry
# is read again before every capture when FOLLOW_GEOMETRY is 1.
FOLLOW_GEOMETRY=0
wait_for() {
    local label=$1 seconds=$2 deadline file="$RW_TMP/seen.ppm" signature previous=""
    shift 2
    deadline=$(($(rw_now_ms) + seconds * 1000))
    REASON="no picture captured"
    while (($(rw_now_ms) < deadline)); do
        if ((FOLLOW_GEOMETRY)); then
            rw_geometry || fail "$label: the window is gone"
        fi
        if ! capture "$file" 2>"$RW_TMP/capture.err"; then
            # While a window manager maps or moves the window its area can lie off the screen.
            REASON="no screenshot: $(cat "$RW_TMP/capture.err")"
            previous=""
            sleep 0.05
            continue
        fi
        if "$@" "$file"; then
            signature=$(md5sum <"$file")
            [[ $signature == "$previous" ]] && return 0
            previous=$signature
        else
            previous=""
            [[ -n ${RW_PID:-} ]] && ! kill -0 "$RW_PID" 2>/dev/null && break
        fi
        sleep 0.05
    done
    [[ -s $file ]] || fail "$label: $REASON"
    fail "$label: $REASON (picture saved as $(save_failure "$label" "$file"))"
}

wait_start_screen() { wait_for "$1" "${2:-5}" is_picture main-screen-start; }

# --- The program.

start_program() {
    start_xvfb "$@"
    rw_start "$PROGRAM"
    rw_wait_window || fail "the window did not appear"
    wait_start_screen start
}

expect_exit() {
    local expected=$1 what=$2
    rw_wait_exit "${3:-5}" || fail "$what: the program did not end"
    ((RW_STATUS == expected)) || fail "$what: exit status $RW_STATUS, expected $expected; stderr: $(cat "$RW_TMP/stderr")"
}

expect_window_gone() {
    local i
    for ((i = 0; i < 100; i++)); do
        [[ -z $(xdotool search --name '^OhmChromatix$' 2>/dev/null) ]] && return 0
        sleep 0.02
    done
    fail "$1: a window named OhmChromatix is still there after the program ended"
}

click() { rw_click "$@" || fail "xdotool could not click"; }
key() { rw_key "$@" || fail "xdotool could not press $*"; }

# A left press on a menu title, a drag to an item row and the release there.
choose_by_mouse() {
    local title_x=$1 item_y=$2 label=$3 area=$4
    rw_press "$title_x" 8 || fail "xdotool could not press"
    wait_for "$label-pulldown" 5 changed_only_inside main-screen-start "$area"
    rw_move "$title_x" "$item_y"
    rw_release "$title_x" "$item_y" || fail "xdotool could not release"
}

DESK_X=20
OPTIONS_X=100
DESK_PULLDOWN="128x16+0+16"
OPTIONS_PULLDOWN="128x48+80+16"

# --- Scenarios.

scenario_startup() {
    start_program
    # The start-up time is measured by tools/measure/measure.sh; here the bound only catches a
    # start that hangs, since the suite shares the machine with builds and other tests.
    note "window mapped after $RW_WINDOW_SECONDS s"
    awk -v s="$RW_WINDOW_SECONDS" 'BEGIN { exit !(s <= 10.0) }' ||
        fail "the window took $RW_WINDOW_SECONDS s to appear (more than 10 s)"
    # `ohmchromatix` becomes the window program: the window is the started process's, which
    # keeps the name it was started by, and the window's class is the desktop entry's name.
    local name
    name=$(cat "/proc/$RW_PID/comm")
    [[ $name == ohmchromatix ]] || fail "the program's process is named $name"
    [[ $(xprop -id "$RW_WINDOW" _NET_WM_PID) == *" = $RW_PID" ]] ||
        fail "the window is not the started process's: $(xprop -id "$RW_WINDOW" _NET_WM_PID)"
    [[ $(xprop -id "$RW_WINDOW" WM_CLASS) == 'WM_CLASS(STRING) = "ohmchromatix", "ohmchromatix"' ]] ||
        fail "the window's class is $(xprop -id "$RW_WINDOW" WM_CLASS)"
    check_icon
    local screen_w screen_h scale
    read -r screen_w screen_h < <(xwininfo -root | awk '/^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { print w, h }')
    ((RW_WIN_W % SCREEN_WIDTH == 0 && RW_WIN_H % SCREEN_HEIGHT == 0 &&
      RW_WIN_W / SCREEN_WIDTH == RW_WIN_H / SCREEN_HEIGHT)) ||
        fail "the window is ${RW_WIN_W}x${RW_WIN_H}, not a whole multiple of ${SCREEN_WIDTH}x${SCREEN_HEIGHT}"
    scale=$((RW_WIN_W / SCREEN_WIDTH))
    ((RW_WIN_W <= screen_w && RW_WIN_H <= screen_h)) ||
        fail "the window ${RW_WIN_W}x${RW_WIN_H} does not fit the ${screen_w}x${screen_h} screen"
    ((SCREEN_WIDTH * (scale + 1) > screen_w || SCREEN_HEIGHT * (scale + 1) > screen_h)) ||
        fail "the window ${RW_WIN_W}x${RW_WIN_H} is not the largest multiple that fits ${screen_w}x${screen_h}"
    note "window ${RW_WIN_W}x${RW_WIN_H} (scale $scale) on a ${screen_w}x${screen_h} screen"
    rw_close
    expect_exit 0 "close after start-up"

    local out="$RW_TMP/no-display.out" status
    env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$PROGRAM" >"$out" 2>"$RW_TMP/no-display.err" </dev/null
    status=$?
    ((status == 1)) || fail "without a display the exit status is $status, expected 1"
    [[ $(cat "$out") == " Must have VGA graphics hardware for OhmChromatix, sorry ..." && $(wc -l <"$out") == 1 ]] ||
        fail "without a display the program printed: $(od -c "$out" | head -n 5)"
    check_startup_causes
}

# The window carries the program's icon (_NET_WM_ICON: width, height, then a pixel a number as
# 0xAARRGGBB), for task bars and window switchers that read the window's icon: the one the icon
# tool draws, pixel for pixel.
check_icon() {
    local tool expected actual
    tool=$(dirname "$PROGRAM")/ohmchromatix-icon
    [[ -x $tool ]] || fail "no icon tool beside the program: $tool"
    "$tool" "$RW_TMP/icon.png" 64 || fail "the icon tool failed"
    expected=$(convert "$RW_TMP/icon.png" -depth 8 rgba:- | od -An -v -tu1 |
        awk '{ for (i = 1; i <= NF; i++) b[n++] = $i }
             END { printf "64, 64"; for (i = 0; i < n; i += 4) printf ", %.0f", b[i+3] * 16777216 + b[i] * 65536 + b[i+1] * 256 + b[i+2] }')
    actual=$(xprop -id "$RW_WINDOW" -notype -f _NET_WM_ICON 32c _NET_WM_ICON)
    actual=${actual#_NET_WM_ICON = }
    [[ $actual == "$expected" ]] || fail "the window's icon is not the program's: $(head -c 120 <<<"$actual")"
    note "the window's icon is the program's, 64 x 64"
}

# A start-up failure prints the program's one line on standard output and then its cause, one
# line on standard error: SDL's own reason, with the display it was asked for.
check_startup_causes() {
    local unreachable=9999 case label environment expected out="$RW_TMP/cause.out" err="$RW_TMP/cause.err" status
    [[ -e /tmp/.X11-unix/X$unreachable || -e /tmp/.X$unreachable-lock ]] && fail "display :$unreachable is in use here"
    # label | environment | words the cause must hold
    local cases=(
        "an unknown video driver|SDL_VIDEODRIVER=bogus|SDL could not start its video (SDL_VIDEODRIVER=bogus, DISPLAY=$DISPLAY): bogus"
        "an unreachable X display|-u SDL_VIDEODRIVER DISPLAY=:$unreachable|SDL could not start its video (DISPLAY=:$unreachable): "
        "no display at all|-u SDL_VIDEODRIVER -u DISPLAY|no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)"
    )
    for case in "${cases[@]}"; do
        label=${case%%|*} environment=${case#*|}
        expected=${environment#*|} environment=${environment%%|*}
        # shellcheck disable=SC2086
        env -u WAYLAND_DISPLAY $environment "$PROGRAM" >"$out" 2>"$err" </dev/null
        status=$?
        ((status == 1)) || fail "$label: exit status $status, expected 1"
        [[ $(cat "$out") == " Must have VGA graphics hardware for OhmChromatix, sorry ..." && $(wc -l <"$out") == 1 ]] ||
            fail "$label: the program printed: $(od -c "$out" | head -n 5)"
        [[ $(wc -l <"$err") == 1 && $(cat "$err") == "ohmchromatix: $expected"* ]] ||
            fail "$label: the cause on standard error is not 'ohmchromatix: $expected...': $(cat "$err")"
        note "$label: $(cat "$err")"
    done
}

# Clicks a band at PLACE (picture or table) with BUTTON and checks that it now shows entry INDEX.
step_band() {
    local band=$1 place=$2 button=$3 index=$4 x y
    if [[ $place == picture ]]; then
        x=${PICTURE_CLICK_X[$band]} y=${PICTURE_CLICK_Y[$band]}
    else
        x=${TABLE_CLICK_X[$band]} y=${TABLE_CLICK_Y[$band]}
    fi
    click "$x" "$y" "$button"
    wait_for "band$((band + 1))-$place-button$button" 5 has_bands "$band:$index"
}

scenario_bands() {
    start_program
    local band start size next previous
    for band in 0 1 2 3; do
        start=${START_INDEX[$band]}
        size=$(band_size "$band")
        next=$(((start + 1) % size))
        previous=$(((start + size - 1) % size))
        step_band "$band" picture 1 "$next"
        cut_differs main-screen-start "${VALUE_CUT[$band]}" "$RW_TMP/seen.ppm" ||
            fail "band $((band + 1)) stepped, but its Value in the table did not change"
        if ((band < 3)); then
            cut_differs main-screen-start "$OHMS_CUT" "$RW_TMP/seen.ppm" ||
                fail "band $((band + 1)) stepped, but the resistance did not change"
        elif cut_differs main-screen-start "$OHMS_CUT" "$RW_TMP/seen.ppm"; then
            fail "the tolerance band stepped and the resistance changed"
        fi
        step_band "$band" table 3 "$start"
        step_band "$band" picture 3 "$previous"
        step_band "$band" table 1 "$start"
        wait_start_screen "band$((band + 1))-back"
    done
    # All four away together, then all back.
    for band in 0 1 2 3; do
        click "${TABLE_CLICK_X[$band]}" "${TABLE_CLICK_Y[$band]}" 1
    done
    wait_for all-stepped 5 has_bands 0:3 1:0 2:2 3:1
    for band in 0 1 2 3; do
        click "${PICTURE_CLICK_X[$band]}" "${PICTURE_CLICK_Y[$band]}" 3
    done
    wait_start_screen all-back
}

scenario_menus_mouse() {
    start_program
    choose_by_mouse "$OPTIONS_X" 24 info "$OPTIONS_PULLDOWN"
    wait_for info 5 is_picture info-page
    key space
    wait_start_screen after-info

    choose_by_mouse "$OPTIONS_X" 40 power "$OPTIONS_PULLDOWN"
    wait_for power 5 is_picture power-rating-chart
    key Return
    wait_start_screen after-power

    choose_by_mouse "$DESK_X" 24 about "$DESK_PULLDOWN"
    wait_for about 5 is_picture about-box
    click 600 300
    wait_start_screen after-about

    choose_by_mouse "$OPTIONS_X" 56 quit "$OPTIONS_PULLDOWN"
    wait_for quit 5 is_picture quit-box
    key n
    wait_start_screen after-quit-no
    kill -0 "$RW_PID" 2>/dev/null || fail "the program ended after answering n"

    # Released off the items, the pull-down closes without a choice.
    rw_press "$OPTIONS_X" 8 || fail "xdotool could not press"
    wait_for off-items-pulldown 5 changed_only_inside main-screen-start "$OPTIONS_PULLDOWN"
    rw_release 100 88
    wait_start_screen off-items
}

scenario_menus_keys() {
    start_program
    key alt+o
    wait_for options-pulldown 5 changed_only_inside main-screen-start "$OPTIONS_PULLDOWN"
    key Escape
    wait_start_screen after-escape

    key alt+d
    wait_for desk-pulldown 5 changed_only_inside main-screen-start "$DESK_PULLDOWN"
    key alt+a
    wait_for about 5 is_picture about-box
    key x
    wait_start_screen after-about

    key alt+o
    wait_for options-again 5 changed_only_inside main-screen-start "$OPTIONS_PULLDOWN"
    key alt+i
    wait_for info 5 is_picture info-page
    key F5
    wait_start_screen after-info

    key alt+o alt+p
    wait_for power 5 is_picture power-rating-chart
    key 7
    wait_start_screen after-power

    key alt+o alt+q
    wait_for quit 5 is_picture quit-box
    key y
    expect_exit 0 "y in the Quit box"
    expect_window_gone "y in the Quit box"
}

scenario_quit_click() {
    start_program
    key alt+o alt+q
    wait_for quit 5 is_picture quit-box
    click 250 56
    expect_exit 0 "a click on [Y]es"
    expect_window_gone "a click on [Y]es"
}

cpu_ticks() {
    # utime and stime, fields 14 and 15, counted after the command name in brackets.
    local stat
    stat=$(cat "/proc/$RW_PID/stat") || fail "cannot read /proc/$RW_PID/stat"
    stat=${stat##*) }
    awk '{ print $12 + $13 }' <<<"$stat"
}

scenario_idle_cpu() {
    start_program
    local hz before after start_ms end_ms percent
    hz=$(getconf CLK_TCK)
    start_ms=$(rw_now_ms)
    before=$(cpu_ticks)
    sleep 5
    after=$(cpu_ticks)
    end_ms=$(rw_now_ms)
    percent=$(awk -v t=$((after - before)) -v hz="$hz" -v ms=$((end_ms - start_ms)) \
        'BEGIN { printf "%.2f", 100 * t / hz / (ms / 1000) }')
    note "idle CPU: $((after - before)) ticks of 1/$hz s in $((end_ms - start_ms)) ms = $percent % of one core"
    awk -v p="$percent" 'BEGIN { exit !(p <= 2.0) }' || fail "idle CPU $percent % of one core: a busy loop?"
    wait_start_screen still-idle
}

scenario_signals() {
    start_xvfb

    rw_start "$PROGRAM"
    rw_wait_window || fail "the window did not appear"
    wait_start_screen idle
    rw_signal INT
    expect_exit 0 "SIGINT while idle"
    expect_window_gone "SIGINT while idle"

    rw_start "$PROGRAM"
    rw_wait_window || fail "the window did not appear"
    wait_start_screen start-2
    key alt+d alt+a
    wait_for about 5 is_picture about-box
    rw_signal TERM
    expect_exit 0 "SIGTERM in the About box"
    expect_window_gone "SIGTERM in the About box"

    rw_start "$PROGRAM"
    rw_wait_window || fail "the window did not appear"
    wait_start_screen start-3
    key alt+o alt+i
    wait_for info 5 is_picture info-page
    rw_signal INT
    expect_exit 0 "SIGINT on the Info page"
    expect_window_gone "SIGINT on the Info page"
}

scenario_close_button() {
    start_program
    rw_close || fail "could not send the close request"
    expect_exit 0 "the close button"
    expect_window_gone "the close button"
}

scenario_display_lost() {
    start_program
    rw_stop_xvfb
    rw_wait_exit 5 || fail "the program still runs 5 s after its X server went away"
    ((RW_STATUS != 0)) || fail "the program ended with status 0 after losing its display"
    local lines
    lines=$(wc -l <"$RW_TMP/stderr")
    ((lines >= 1 && lines <= 2)) || fail "$lines lines on stderr after losing the display: $(head -n 5 "$RW_TMP/stderr")"
    note "ended with status $RW_STATUS: $(head -n 1 "$RW_TMP/stderr")"
}

# Waits until the window has the wanted size (or, with "not", any other) and reads its geometry.
wait_size() {
    local mode=$1 w=$2 h=$3 label=$4 i
    for ((i = 0; i < 250; i++)); do
        rw_geometry || fail "$label: the window is gone"
        if [[ $mode == is ]]; then
            ((RW_WIN_W == w && RW_WIN_H == h)) && return 0
        else
            ((RW_WIN_W != w || RW_WIN_H != h)) && return 0
        fi
        sleep 0.02
    done
    fail "$label: the window is ${RW_WIN_W}x${RW_WIN_H}"
}

# Resizing, full screen and minimising with one screen open; the picture must survive each.
window_changes() {
    local name=$1 golden=$2 screen_w=$3 screen_h=$4
    xdotool windowsize --sync "$RW_WINDOW" 1401 1103 || fail "$name: xdotool could not resize"
    wait_size is 1401 1103 "$name-resize"
    wait_for "$name-resized" 5 is_picture "$golden"
    if [[ $name == main ]]; then
        step_band 0 picture 1 3
        step_band 0 picture 3 2
    fi

    key F11
    wait_size is "$screen_w" "$screen_h" "$name-F11"
    wait_for "$name-fullscreen" 5 is_picture "$golden"
    if [[ $name == main ]]; then
        step_band 1 table 1 0
        step_band 1 table 3 9
    fi
    key alt+Return
    wait_size not "$screen_w" "$screen_h" "$name-alt+Return"
    wait_for "$name-windowed" 5 is_picture "$golden"

    xdotool windowminimize --sync "$RW_WINDOW" || fail "$name: xdotool could not minimise"
    xdotool windowactivate --sync "$RW_WINDOW" 2>/dev/null || fail "$name: xdotool could not restore"
    wait_for "$name-restored" 5 is_picture "$golden"
}

scenario_resize_fullscreen() {
    command -v openbox >/dev/null || skip "openbox is not installed"
    local screen_w=1600 screen_h=1200
    FOLLOW_GEOMETRY=1
    start_xvfb "${screen_w}x${screen_h}x24"
    rw_start_wm || fail "openbox did not start"
    rw_start "$PROGRAM"
    rw_wait_window || fail "the window did not appear"
    wait_start_screen start

    window_changes main main-screen-start "$screen_w" "$screen_h"

    key alt+d alt+a
    wait_for about 5 is_picture about-box
    window_changes about about-box "$screen_w" "$screen_h"
    key space
    wait_start_screen after-about

    key alt+o alt+i
    wait_for info 5 is_picture info-page
    window_changes info info-page "$screen_w" "$screen_h"
    key space
    wait_start_screen after-info

    key alt+o alt+p
    wait_for power 5 is_picture power-rating-chart
    window_changes power power-rating-chart "$screen_w" "$screen_h"
    key space
    wait_start_screen after-power

    key alt+o alt+q
    wait_for quit 5 is_picture quit-box
    window_changes quit quit-box "$screen_w" "$screen_h"
    key n
    wait_start_screen after-quit
    kill -0 "$RW_PID" 2>/dev/null || fail "the program ended after answering n"
}

# Without a window manager nobody carries full screen out: the window keeps its size while SDL
# takes it to be the display's. The picture must still fill the window as it is, before and
# after, and a click must step the band it is pointed at.
scenario_fullscreen_no_wm() {
    FOLLOW_GEOMETRY=1
    start_program 1024x768x24
    local width=$RW_WIN_W height=$RW_WIN_H
    key F11
    # The picture looks the same before the key and after: give the program the moment it needs.
    sleep 0.3
    wait_start_screen full-screen
    step_band 0 picture 1 3
    step_band 0 picture 3 2
    key alt+Return
    sleep 0.3
    wait_start_screen windowed
    step_band 1 table 1 0
    step_band 1 table 3 9
    rw_geometry
    ((RW_WIN_W == width && RW_WIN_H == height)) ||
        fail "with no window manager the window changed from ${width}x${height} to ${RW_WIN_W}x${RW_WIN_H}"
}

# While the left button is held over band 2, another window takes the focus. The program must
# take the button as released: one step, no repeats.
scenario_focus_loss() {
    command -v openbox >/dev/null || skip "openbox is not installed"
    command -v xmessage >/dev/null || skip "xmessage (x11-utils) is not installed"
    # Room for the window with its frame: the picture must lie wholly on the screen.
    start_xvfb 1600x1200x24
    rw_start_wm || fail "openbox did not start"
    # The second window is only the test's tool: once in some hundred loaded runs it never
    # showed, so it gets a second chance (with the window tree printed first).
    local thief_pid thief="" launch i
    for launch in 1 2; do
        xmessage -geometry -0-0 -title focus-thief "focus thief" >"$RW_TMP/xmessage.log" 2>&1 &
        thief_pid=$!
        for ((i = 0; i < 150 && ${#thief} == 0; i++)); do
            thief=$(xdotool search --onlyvisible --name '^focus-thief$' 2>/dev/null | head -n 1)
            [[ -n $thief ]] || sleep 0.02
        done
        [[ -n $thief ]] && break
        kill -0 "$thief_pid" 2>/dev/null && echo "xmessage still runs" >&2
        xwininfo -root -tree >&2
        cat "$RW_TMP/wm.log" "$RW_TMP/xmessage.log" >&2
        rw_end_process "$thief_pid"
        note "the second window (xmessage) did not appear"
    done
    [[ -n $thief ]] || fail "the second window (xmessage) did not appear twice"

    local attempt pressed_ms moved_ms
    for attempt in 1 2 3; do
        rw_start "$PROGRAM"
        rw_wait_window || fail "the window did not appear"
        xdotool windowactivate --sync "$RW_WINDOW" || fail "could not activate the window"
        wait_start_screen start
        rw_press "${PICTURE_CLICK_X[1]}" "${PICTURE_CLICK_Y[1]}" || fail "xdotool could not press"
        pressed_ms=$(rw_now_ms)
        xdotool windowactivate --sync "$thief" || fail "could not move the focus"
        moved_ms=$(rw_now_ms)
        # The first repeat comes 400 ms after the press: a slower focus change proves nothing.
        ((moved_ms - pressed_ms < 300)) && break
        note "the focus took $((moved_ms - pressed_ms)) ms to move; trying again"
        xdotool mouseup 1
        rw_end_process "$RW_PID"
        ((attempt < 3)) || skip "the focus never moved within 300 ms of the press"
    done
    note "focus moved $((moved_ms - pressed_ms)) ms after the press"
    # Watch the band while the button stays down: a repeat every 150 ms would show.
    local deadline=$((pressed_ms + 1500)) seen=0
    while (($(rw_now_ms) < deadline)); do
        capture "$RW_TMP/held.ppm" || fail "no screenshot"
        has_bands 1:0 "$RW_TMP/held.ppm" ||
            fail "while the button stayed down after the focus moved: $REASON (picture saved as $(save_failure held "$RW_TMP/held.ppm"))"
        seen=$((seen + 1))
        sleep 0.05
    done
    xdotool mouseup 1
    wait_for released 5 has_bands 1:0
    note "band 2 stayed black in $seen captures while the button was held"

    rw_end_process "$thief_pid"
    xdotool windowactivate --sync "$RW_WINDOW" || fail "could not activate the window again"
    step_band 1 picture 3 9
    wait_start_screen back
}

# PROGRAM here is the stale_wakeup_check helper, not the program.
scenario_x11_errors() {
    start_xvfb
    local status
    "$PROGRAM" >"$RW_TMP/check.out" 2>"$RW_TMP/check.err"
    status=$?
    [[ $(cat "$RW_TMP/check.out") == "stale message tolerated" ]] ||
        fail "a message to a destroyed window was not tolerated: $(cat "$RW_TMP/check.out" "$RW_TMP/check.err")"
    ((status == 1)) && grep -q BadWindow "$RW_TMP/check.err" ||
        fail "another X error did not end the check with Xlib's message and status 1 (status $status): $(cat "$RW_TMP/check.err")"
}

# The program on a Wayland compositor and no X: weston runs as a window of the private Xvfb (its
# X11 backend has a seat, which SDL's Wayland start-up needs), and the program connects to
# weston only. Its picture shows in weston's window, and X input to that window reaches it.
WESTON_SOCKET=wayland-ohm

start_weston() {
    export XDG_RUNTIME_DIR="$RW_TMP/runtime"
    mkdir -m 0700 "$XDG_RUNTIME_DIR" || fail "cannot make $XDG_RUNTIME_DIR"
    # kiosk-shell shows the one window full screen on the output: the picture lies where the
    # backend centres it in a window of the output's size. weston takes the window manager's
    # place, so rw_cleanup ends it before Xvfb.
    weston --backend=x11-backend.so --socket="$WESTON_SOCKET" --width=1280 --height=1024 --use-pixman \
        --shell=kiosk-shell.so --no-config --idle-time=0 --log="$RW_TMP/weston.log" >"$RW_TMP/weston.out" 2>&1 &
    RW_WM_PID=$!
    local deadline window=""
    deadline=$(($(rw_now_ms) + 10000))
    while (($(rw_now_ms) < deadline)); do
        kill -0 "$RW_WM_PID" 2>/dev/null || fail "weston ended at start-up: $(tail -n 20 "$RW_TMP/weston.log")"
        if [[ -S $XDG_RUNTIME_DIR/$WESTON_SOCKET ]]; then
            window=$(xdotool search --onlyvisible --class '^Weston Compositor$' 2>/dev/null | head -n 1)
            [[ -n $window ]] && break
        fi
        sleep 0.02
    done
    [[ -n $window ]] || fail "weston's window did not appear: $(tail -n 20 "$RW_TMP/weston.log")"
    RW_WINDOW=$window
    rw_geometry || fail "cannot read the geometry of weston's window"
}

# The picture NAME, or the program's own words when it ended without one.
shows_picture() {
    if ! kill -0 "$RW_PID" 2>/dev/null; then
        wait "$RW_PID"
        REASON="the program ended with status $? and said: $(cat "$RW_TMP/stdout" "$RW_TMP/stderr")"
        return 1
    fi
    is_picture "$@"
}

# weston draws the pointer into its output, so a whole picture is compared with the pointer
# parked in the top right corner: the arrow hangs down and right from there, into the bar above
# the picture and off the window.
park_pointer() { xdotool mousemove $((RW_WIN_X + RW_WIN_W - 1)) "$RW_WIN_Y" || fail "xdotool could not move the pointer"; }

scenario_wayland() {
    command -v weston >/dev/null || skip "weston is not installed"
    start_xvfb
    start_weston
    ((RW_PIC_Y >= 24)) || fail "weston's window is ${RW_WIN_W}x${RW_WIN_H}: no bar above the picture to park the pointer on"
    park_pointer
    # Mesa keeps its shader cache under XDG_CACHE_HOME: the test's own, not the user's.
    rw_start env -u DISPLAY WAYLAND_DISPLAY="$WESTON_SOCKET" SDL_VIDEODRIVER=wayland \
        XDG_CACHE_HOME="$RW_TMP/cache" "$PROGRAM"
    wait_for start 10 shows_picture main-screen-start
    note "picture shown after $(awk -v ms=$(($(rw_now_ms) - RW_START_MS)) 'BEGIN { printf "%.3f", ms / 1000 }') s; peak RSS $(rw_peak_rss) kB"
    click "${PICTURE_CLICK_X[0]}" "${PICTURE_CLICK_Y[0]}" 1
    park_pointer
    wait_for band1-stepped 5 has_bands 0:$(((START_INDEX[0] + 1) % 10))
    click "${PICTURE_CLICK_X[0]}" "${PICTURE_CLICK_Y[0]}" 3
    park_pointer
    wait_start_screen band1-back
    key alt+o alt+q
    wait_for quit 5 is_picture quit-box
    note "peak RSS $(rw_peak_rss) kB"
    click 250 56
    expect_exit 0 "a click on [Y]es under weston"
}

# UNREAD_PIPE: a descriptor on a pipe whose reading end is already closed, so that every write
# to it fails (with SIGPIPE, unless the writer ignores or blocks it). Opening a FIFO for reading
# and writing never blocks, and keeps it open while its writing end is opened.
open_unread_pipe() {
    local fifo="$RW_TMP/unread.fifo" reader
    rm -f "$fifo"
    mkfifo "$fifo" || fail "cannot make a FIFO"
    exec {reader}<>"$fifo"
    exec {UNREAD_PIPE}>"$fifo"
    exec {reader}<&-
    rm -f "$fifo"
}

# A start-up failure whose one-line message cannot reach the terminal still ends the program at
# once with status 1: standard output closed (the X connection must not take its descriptor
# and receive the message), or a pipe nobody reads. The depth-8 screen has no 16-colour
# picture for the program, so it fails its VGA check with a display connection open.
scenario_lost_output() {
    start_xvfb 1280x1024x8
    local display=$DISPLAY failures=0 case redirect
    # label | environment | redirections
    local cases=(
        "stdout closed, depth-8 display|DISPLAY=$display|1>&-"
        "stdin, stdout and stderr closed, depth-8 display|DISPLAY=$display|0<&- 1>&- 2>&-"
        "stdout a pipe without a reader, depth-8 display|DISPLAY=$display|1>&PIPE"
        "stdout a pipe without a reader, no display|-u DISPLAY|1>&PIPE"
    )
    for case in "${cases[@]}"; do
        local label=${case%%|*} rest=${case#*|}
        local environment=${rest%%|*}
        redirect=${rest#*|}
        open_unread_pipe
        redirect=${redirect//PIPE/$UNREAD_PIPE}
        # env resets SIGPIPE in case the test runner ignores it: the program must cope itself.
        # shellcheck disable=SC2086
        eval "env --default-signal=PIPE -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER $environment \"\$PROGRAM\" </dev/null 2>\"\$RW_TMP/stderr\" $redirect &"
        RW_PID=$!
        exec {UNREAD_PIPE}>&-
        if ! rw_wait_exit 10; then
            echo "FAIL [$SCENARIO]: $label: still running after 10 s" >&2
            rw_end_process "$RW_PID"
            RW_PID=
            failures=$((failures + 1))
        elif ((RW_STATUS != 1)); then
            echo "FAIL [$SCENARIO]: $label: exit status $RW_STATUS, expected 1; stderr: $(cat "$RW_TMP/stderr")" >&2
            failures=$((failures + 1))
        else
            note "$label: status 1"
        fi
    done
    ((failures == 0)) || fail "$failures of ${#cases[@]} starts did not end with status 1"
}

# Fails unless LAYOUT is the keyboard layout in force now. Xvfb loads its keymap afresh when its
# last client has gone, so a layout set before the program connected may be gone by the time it
# runs: the check is made while the program's window is up.
expect_layout() {
    local layout=$1 label=$2 query
    query=$(setxkbmap -query) || fail "$label: setxkbmap -query failed"
    [[ $(awk '/^layout:/ { print $2 }' <<<"$query") == "$layout" ]] ||
        fail "$label: the keyboard layout in force is not $layout: $query"
    # The keymap itself, as the server hands it to clients: the symbols of that layout.
    xkbcomp -xkb "$DISPLAY" - 2>/dev/null | grep -q "xkb_symbols.*$layout" ||
        fail "$label: the server's keymap does not hold the $layout symbols"
}

# Alt+letter on other keyboard layouts, pressed on the physical keys as xdotool finds them by
# the symbols of the layout. Russian has no Latin letters: the menus answer by the key's place
# (Alt and the key that types щ is Alt+O), and so does a letter the program asks for (the key
# that types н is Y in the Quit box). French AZERTY is Latin: Alt+Q is the key labelled Q.
scenario_keyboard_layouts() {
    command -v setxkbmap >/dev/null || skip "setxkbmap (x11-xkb-utils) is not installed"
    command -v xkbcomp >/dev/null || skip "xkbcomp (x11-xkb-utils) is not installed"
    start_xvfb
    setxkbmap ru || fail "setxkbmap ru failed"
    rw_start "$PROGRAM"
    rw_wait_window || fail "the window did not appear"
    wait_start_screen start-ru
    expect_layout ru ru-running
    key alt+Cyrillic_shcha
    wait_for ru-options-pulldown 5 changed_only_inside main-screen-start "$OPTIONS_PULLDOWN"
    key Escape
    wait_start_screen ru-after-escape
    key alt+Cyrillic_ve alt+Cyrillic_ef
    wait_for ru-about 5 is_picture about-box
    # A letter the code page lacks is still a key: it closes the box.
    key Cyrillic_ka
    wait_start_screen ru-after-about
    key alt+Cyrillic_shcha alt+Cyrillic_shorti
    wait_for ru-quit 5 is_picture quit-box
    # т is the N key: the box closes without quitting.
    key Cyrillic_te
    wait_start_screen ru-after-quit-no
    kill -0 "$RW_PID" 2>/dev/null || fail "the program ended after т (the N key) in the Quit box"
    key alt+Cyrillic_shcha alt+Cyrillic_shorti
    wait_for ru-quit-again 5 is_picture quit-box
    expect_layout ru ru-quit
    # н is the Y key: it quits.
    key Cyrillic_en
    expect_exit 0 "н (the Y key) in the Quit box (Russian layout)"

    setxkbmap fr || fail "setxkbmap fr failed"
    rw_start "$PROGRAM"
    rw_wait_window || fail "the window did not appear"
    wait_start_screen start-fr
    expect_layout fr fr-running
    key alt+o alt+q
    wait_for fr-quit 5 is_picture quit-box
    click 250 56
    expect_exit 0 "a click on [Y]es (French layout)"
}

rw_require || exit
declare -F "scenario_$SCENARIO" >/dev/null || { echo "unknown scenario: $SCENARIO" >&2; exit 2; }
"scenario_$SCENARIO"
[[ -n ${RW_PID:-} ]] && ! kill -0 "$RW_PID" 2>/dev/null && fail "the program died: $(cat "$RW_TMP/stderr")"
note "passed"
exit 0
