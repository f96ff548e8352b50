#!/usr/bin/env bash
# Measures the whole program under Xvfb (1280 x 1024, no window manager): the time from start to
# the mapped window and the peak memory, each against a bare SDL program that opens its window
# the same way (tools/measure/bare_window.c: the same size, the same software window surface),
# the idle CPU, and the time a click takes to reach the picture in the window.
#   tools/measure/measure.sh [BUILD_DIR] [RUNS]     (default build/, built in Release; 7 runs)
set -u  # the rw_ library reports its own failures; no errexit
top=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$top/build}
runs=${2:-7}
program=$build/ohmchromatix
source "$top/tests/realwindow/run_window_tests.sh"
rw_load_facts "$build" || exit 2
rw_require
rw_start_xvfb 1280x1024x24
echo "load average at the start: $(cut -d' ' -f1-3 /proc/loadavg)"

bare=$RW_TMP/bare_window
cc -O2 -o "$bare" "$top/tools/measure/bare_window.c" $(pkg-config --cflags --libs sdl2)

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
window_times() {
    for _ in 1 2 3 4 5 6 7 8 9; do
        rw_start "$@"
        rw_wait_window >/dev/null
        echo "$RW_WINDOW_SECONDS"
        rw_close
        rw_wait_exit 5 || rw_end_process
    done
}
program_time=$(window_times "$program" | median)
bare_time=$(window_times "$bare" | median)
echo "start to window: $program_time s, bare SDL program $bare_time s: $(ratio "$program_time" "$bare_time") x (medians of 9)"

# Every screen once, so that the peak covers them all.
every_screen() {
    rw_click 235 160 && rw_wait_still
    rw_key alt+o alt+i && rw_wait_still && rw_key x && rw_wait_still
    rw_key alt+o alt+p && rw_wait_still && rw_key x && rw_wait_still
    rw_key alt+d alt+a && rw_wait_still && rw_key x && rw_wait_still
    rw_key alt+o alt+q && rw_wait_still && rw_key n && rw_wait_still
}
# Peak resident sizes of RUNS runs: "windowed full-screen" a line. The program shows every
# screen, then goes full screen (F11); the bare program opens windowed, or full screen.
program_peaks() {
    local windowed
    for ((i = 0; i < runs; i++)); do
        rw_start "$program"
        rw_wait_window >/dev/null && rw_wait_still
        every_screen
        windowed=$(rw_peak_rss)
        rw_key F11 && sleep 0.3 && rw_wait_still
        echo "$windowed $(rw_peak_rss)"
        rw_close
        rw_wait_exit 5 || rw_end_process
    done
}
bare_peak() {
    for ((i = 0; i < runs; i++)); do
        rw_start "$bare" "$@"
        rw_wait_window >/dev/null && rw_wait_still
        rw_peak_rss
        rw_close
        rw_wait_exit 5 || rw_end_process
    done
}
peaks=$(program_peaks)
program_windowed=$(awk '{ print $1 }' <<<"$peaks" | median)
program_full=$(awk '{ print $2 }' <<<"$peaks" | median)
bare_windowed=$(bare_peak | median)
bare_full=$(bare_peak fullscreen | median)
echo "peak RSS (VmHWM), medians of $runs runs:"
echo "  window 1280 x 960, after every screen: $program_windowed kB, bare SDL program $bare_windowed kB:" \
    "$(ratio "$program_windowed" "$bare_windowed") x (all runs: $(awk '{ printf "%s ", $1 }' <<<"$peaks"))"
echo "  full screen 1280 x 1024: $program_full kB, bare SDL program $bare_full kB: $(ratio "$program_full" "$bare_full") x"

rw_start "$program"
rw_wait_window
rw_wait_still
every_screen
ticks() { awk '{ print $14 + $15 }' "/proc/$RW_PID/stat"; }
hz=$(getconf CLK_TCK)
before=$(ticks)
sleep 10
after=$(ticks)
awk -v t=$((after - before)) -v hz="$hz" 'BEGIN { printf "idle CPU: %.2f %% of one core over 10 s\n", 100 * t / hz / 10 }'

# Clicks on band 1 through XTest, each timed from the press until the band's pixel changes in
# the window (needs libxtst-dev).
latency=$RW_TMP/click_latency
if cc -O2 -o "$latency" "$top/tools/measure/click_latency.c" -lX11 -lXtst 2>/dev/null; then
    read -r x y < <(rw_to_screen 235 206)
    "$latency" "$x" "$y" 9 | median | awk '{ print "click to changed picture: " $1 " ms, median of 9" }'
else
    echo "click to changed picture: not measured (needs libxtst-dev)"
fi
rw_close
rw_wait_exit
echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
