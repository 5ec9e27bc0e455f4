#!/bin/sh
# The real Windows program under Wine and a window manager (openbox): a second
# start on a data folder that an iconified window has open brings that window
# to the front and ends at once with status 255, its refusal on stderr and no
# message box. Wine gets a prefix and a wineserver of its own, as in the
# end-to-end save test.
# Usage: raise_first_window_test.sh WINDOWS_PROGRAM PACK OUT (under xvfb-run)
WINDOWS=$1 PACK=$2 OUT=$3
. "$(dirname "$0")/../e2e/lib.sh"
mkdir -p "$OUT"
unset SDL_VIDEODRIVER
export LC_ALL=C.UTF-8 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

active_window() {
    xdotool getactivewindow 2>/dev/null || echo none
}
# Whether the active window comes to be (or, with !, stops being) the window
# within five seconds: Wine and the window manager take their time under load.
becomes_active() {
    for _ in $(seq 50); do
        if [ "$1" = "!" ]; then
            [ "$(active_window)" != "$2" ] && return 0
        else
            [ "$(active_window)" = "$1" ] && return 0
        fi
        sleep 0.1
    done
    return 1
}

work=$(mktemp -d)
data=$(make_data_folder)
pid="" WM_PID="" WM_HOME=""
export WINEPREFIX="$work/wine"
end_test() {
    [ -z "$pid" ] || end_process "$pid"
    stop_window_manager
    /usr/lib/wine/wineserver -k 2>/dev/null || true
    rm -rf "$work" "$data"
}
trap end_test EXIT
mkdir "$WINEPREFIX"
/usr/lib/wine/wineserver -p
/usr/lib/wine/wine64 wineboot --init >/dev/null 2>&1
start_window_manager
folder=$(/usr/lib/wine/wine64 winepath -w "$data")

/usr/lib/wine/wine64 "$WINDOWS" --data-dir "$folder" >"$OUT/first.log" 2>&1 &
pid=$!
window=$(timeout 60 xdotool search --sync --name "BRIARWICK Supply Maker" | head -n 1) ||
    fail "no window (log: $(cat "$OUT/first.log"))"
sleep 2
xdotool windowminimize --sync "$window"
becomes_active ! "$window" || fail "the first window is still active once iconified"

status=0
timeout 30 /usr/lib/wine/wine64 "$WINDOWS" --data-dir "$folder" 2>"$OUT/second.err" || status=$?
[ "$status" -ne 124 ] || fail "the second start did not end by itself (a message box?)"
[ "$status" -eq 255 ] || fail "the second start ended with $status, expected 255"
grep -q "で開いています" "$OUT/second.err" ||
    fail "no refusal on stderr: $(cat "$OUT/second.err")"
becomes_active "$window" || fail "the first window was not brought to the front"
import -window root "$OUT/windows-raise-first-window.png"

xdotool windowfocus --sync "$window" 2>/dev/null || true
sleep 0.5
press_key ctrl+q
timeout 30 sh -c "while kill -0 $pid 2>/dev/null; do sleep 0.2; done" || fail "Ctrl+Q did not end the tool"
wait "$pid" || fail "the first window ended with status $?"
pid=""
echo "windows: a second start brings the first window to the front"
