#!/usr/bin/env bash
# Measures the whole program under Xvfb: the time from start to the mapped window (against a
# bare SDL program), the idle CPU, the peak memory, and the time a click takes to reach the
# picture in the window.
#   tools/measure/measure.sh [BUILD_DIR]     (default build/, built in Release)
set -u  # the rw_ library reports its own failures; no errexit
top=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$top/build}
program=$build/ohmchromatix
source "$top/tests/realwindow/run_window_tests.sh"
rw_load_facts "$build" || exit 2
rw_require
rw_start_xvfb 1280x1024x24

bare=$RW_TMP/bare_window
cc -O2 -o "$bare" "$top/tools/measure/bare_window.c" $(pkg-config --cflags --libs sdl2)

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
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
echo "start to window: $program_time s (bare SDL program: $bare_time s), median of 9"

rw_start "$program"
rw_wait_window
rw_wait_still
# Every screen once, so that the peak covers them all.
rw_click 235 160 && rw_wait_still
rw_key alt+o alt+i && rw_wait_still && rw_key x && rw_wait_still
rw_key alt+o alt+p && rw_wait_still && rw_key x && rw_wait_still
rw_key alt+d alt+a && rw_wait_still && rw_key x && rw_wait_still
rw_key alt+o alt+q && rw_wait_still && rw_key n && rw_wait_still

ticks() { awk '{ print $14 + $15 }' "/proc/$RW_PID/stat"; }
hz=$(getconf CLK_TCK)
before=$(ticks)
sleep 10
after=$(ticks)
awk -v t=$((after - before)) -v hz="$hz" 'BEGIN { printf "idle CPU: %.2f %% of one core over 10 s\n", 100 * t / hz / 10 }'
echo "peak RSS: $(rw_peak_rss) kB"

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
