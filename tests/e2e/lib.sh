# Shared steps of the end-to-end tests: start the tool in a real X window on
# a copy of the sample pack and work it with xdotool.
# Expects BIN (the program), PACK (the sample pack) and OUT (artefacts folder).
set -eu

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Copies the pack into a fresh data folder; prints its path.
make_data_folder() {
    folder=$(mktemp -d)
    cp -r "$PACK/." "$folder/"
    echo "$folder"
}

# Ends a helper process started in the background, if it still runs.
end_process() {
    kill "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}

# Starts the window manager openbox with a home of its own (WM_PID, WM_HOME)
# and gives it a second to take the screen; stop_window_manager ends it.
start_window_manager() {
    WM_HOME=$(mktemp -d)
    HOME="$WM_HOME" openbox --sm-disable &
    WM_PID=$!
    sleep 1
}

stop_window_manager() {
    end_process "$WM_PID"
    rm -rf "$WM_HOME"
}

# Starts the tool on a data folder and waits for its window (WINDOW, PID).
start_tool() {
    "$BIN" --data-dir "$1" &
    PID=$!
    WINDOW=$(timeout 20 xdotool search --sync --name "BRIARWICK Supply Maker")
    WINDOW=$(echo "$WINDOW" | head -n 1)
    xdotool windowfocus --sync "$WINDOW" 2>/dev/null || true
    sleep 0.5
}

# Waits for the tool to end; fails unless its status is the expected one.
expect_exit() {
    status=0
    timeout 20 sh -c "while kill -0 $PID 2>/dev/null; do sleep 0.1; done" || fail "the tool did not end"
    wait "$PID" || status=$?
    [ "$status" -eq "$1" ] || fail "exit status $status, expected $1"
}

# A left click: press and release in different frames, as a hand does.
click() {
    xdotool mousemove "$1" "$2"
    sleep 0.1
    xdotool mousedown 1
    sleep 0.1
    xdotool mouseup 1
    sleep 0.25
}

screenshot() {
    import -window root "$OUT/$1.png"
}

# A key press held for a few frames, as a hand does (xdotool's own "key"
# presses and releases within one frame, which the tool does not see).
press_key() {
    xdotool keydown "$1"
    sleep 0.1
    xdotool keyup "$1"
    sleep 0.2
}
