#!/bin/sh
# Copied text outlives the tool where a clipboard manager runs: after Ctrl+C
# (the shown supply as text), each way of quitting (Ctrl+Q, the window's
# close request) hands the text to the manager (xfsettingsd's, which keeps
# only what a program hands over), and the clipboard still gives the same
# bytes once the tool has ended.
# Usage: clipboard_manager_test.sh BIN PACK OUT CLOSE_TOOL SELECTION_OWNER
# (run under xvfb-run); exits 77 (skipped) when xfsettingsd, xclip or a D-Bus
# session daemon is missing.
BIN=$1 PACK=$2 OUT=$3 CLOSE_TOOL=$4 SELECTION_OWNER=$5

skip() {
    echo "SKIP: $*"
    exit 77
}

# xfsettingsd reads its settings over D-Bus: it runs in a session of its own.
if [ -z "${BWK_CLIPBOARD_SESSION:-}" ]; then
    command -v xfsettingsd >/dev/null || skip "xfsettingsd (xfce4-settings) is not installed"
    command -v xclip >/dev/null || skip "xclip is not installed"
    command -v dbus-run-session >/dev/null || skip "dbus-run-session (dbus-daemon) is not installed"
    BWK_CLIPBOARD_SESSION=1 exec dbus-run-session -- sh "$0" "$@"
fi

. "$(dirname "$0")/lib.sh"
mkdir -p "$OUT"

manager_home=$(mktemp -d)
HOME="$manager_home" XDG_CONFIG_HOME="$manager_home/.config" \
    xfsettingsd --disable-wm-check >"$OUT/xfsettingsd.log" 2>&1 &
MANAGER_PID=$!
data=$(make_data_folder)
stop_manager() {
    end_process "$MANAGER_PID"
    rm -rf "$manager_home" "$data"
}
trap stop_manager EXIT
waited=0
while [ "$("$SELECTION_OWNER" CLIPBOARD_MANAGER)" = 0 ]; do
    [ "$waited" -lt 100 ] || fail "xfsettingsd did not take the clipboard manager's place"
    sleep 0.1
    waited=$((waited + 1))
done

for quit in ctrl+q close-request; do
    start_tool "$data"
    press_key ctrl+c
    timeout 5 xclip -o -selection clipboard >"$OUT/clipboard-copied.txt" ||
        fail "the clipboard gives no text after Ctrl+C"
    [ -s "$OUT/clipboard-copied.txt" ] || fail "Ctrl+C copied nothing"
    if [ "$quit" = ctrl+q ]; then press_key ctrl+q; else "$CLOSE_TOOL" "$WINDOW"; fi
    expect_exit 0
    timeout 5 xclip -o -selection clipboard >"$OUT/clipboard-after-quit.txt" ||
        fail "the copied text is gone after quitting ($quit)"
    cmp -s "$OUT/clipboard-copied.txt" "$OUT/clipboard-after-quit.txt" ||
        fail "the clipboard holds other text after quitting ($quit)"
    [ "$("$SELECTION_OWNER" CLIPBOARD)" != 0 ] || fail "nobody owns the clipboard after quitting"
    # The next round's copy takes the clipboard from the manager, which then
    # lets its own copy go: what it gives after that round came from it.
done
echo "clipboard manager: ok"
