#!/bin/sh
# Under a window manager (openbox) on a 2560 x 1440 screen: the first start
# takes 2x with the whole window, frame included, on the screen; the window
# manager's resize is followed (the canvas keeps its shape, centred) and the
# size is kept for the next start, which opens on the screen again.
# Usage: window_manager_test.sh BIN PACK OUT (run under xvfb-run, 2560x1440)
BIN=$1 PACK=$2 OUT=$3
. "$(dirname "$0")/lib.sh"
mkdir -p "$OUT"

trap stop_window_manager EXIT
start_window_manager

# The window's outer edges, frame included, as "left top right bottom": the
# window manager's frame is the ancestor of the window just below the root.
frame_edges() {
    root=$(xwininfo -root | awk '/Window id:/ {print $4}')
    outer=$WINDOW
    while :; do
        parent=$(xwininfo -tree -id "$outer" | awk '/Parent window id:/ {print $4}')
        [ "$parent" = "$root" ] && break
        outer=$parent
    done
    xwininfo -id "$outer" |
        awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
             /^ *Width/ {w = $NF} /^ *Height/ {h = $NF} END {print x, y, x + w, y + h}'
}
expect_on_screen() {
    set -- $(frame_edges)
    [ "$1" -ge 0 ] && [ "$2" -ge 0 ] && [ "$3" -le 2560 ] && [ "$4" -le 1440 ] ||
        fail "the window lies off the screen: edges $*"
}
client_size() {
    xdotool getwindowgeometry "$WINDOW" | awk '/Geometry/ {print $2}'
}

data=$(make_data_folder)
start_tool "$data"
sleep 1.5
[ "$(client_size)" = "2048x1024" ] || fail "the first start did not take 2x: $(client_size)"
expect_on_screen
screenshot window-manager-first-start

xdotool windowsize "$WINDOW" 1500 700
sleep 1.5
[ "$(client_size)" = "1500x700" ] || fail "the window manager's size was not taken: $(client_size)"
screenshot window-manager-resized
grep -q "^SIZE=1.37" "$data/BwkSupplyMaker.ini" || fail "the size was not kept: $(cat "$data/BwkSupplyMaker.ini")"
press_key ctrl+q
expect_exit 0

start_tool "$data"
sleep 1.5
[ "$(client_size)" = "1403x701" ] || fail "the kept size was not used: $(client_size)"
expect_on_screen
press_key ctrl+q
expect_exit 0
rm -rf "$data"
echo "window manager: ok"
