#!/bin/sh
# Under a window manager (openbox): a second start on a data folder that an
# iconified window has open brings that window back to the front instead, and
# ends at once with status 255, its refusal (naming the first window's
# process) on stderr and no message box, changing no file.
# Usage: raise_first_window_test.sh BIN PACK OUT (run under xvfb-run)
BIN=$1 PACK=$2 OUT=$3
. "$(dirname "$0")/lib.sh"
mkdir -p "$OUT"

data=$(make_data_folder)
trap 'stop_window_manager; rm -rf "$data"' EXIT
start_window_manager

folder_state() {
    (cd "$data" && find . -type f -exec md5sum {} + | sort)
}
active_window() {
    xdotool getactivewindow 2>/dev/null || echo none
}

start_tool "$data"
FIRST_PID=$PID
xdotool windowminimize --sync "$WINDOW"
sleep 0.5
[ "$(active_window)" != "$WINDOW" ] || fail "the first window is still active once iconified"
before=$(folder_state)

status=0
timeout 20 "$BIN" --data-dir "$data" 2>"$OUT/second-start.err" || status=$?
[ "$status" -ne 124 ] || fail "the second start did not end by itself (a message box?)"
[ "$status" -eq 255 ] || fail "the second start ended with $status, expected 255"
grep -q "（プロセスID $FIRST_PID）で開いています" "$OUT/second-start.err" ||
    fail "the refusal does not name the first window's process: $(cat "$OUT/second-start.err")"
sleep 0.3
[ "$(active_window)" = "$WINDOW" ] || fail "the first window was not brought to the front"
screenshot raise-first-window
[ "$(folder_state)" = "$before" ] || fail "the second start changed a file"

PID=$FIRST_PID
press_key ctrl+q
expect_exit 0
echo "raise first window: ok"
