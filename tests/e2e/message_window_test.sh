#!/bin/sh
# The tool's own message window, used where the desktop's message box is not
# (BWK_MESSAGE_BOX=own stands in for an X server without core fonts): a
# start without a card master and a supply database shows one message in it,
# which Enter, Escape, a click on OK and the close box each close; the
# message is on stderr as well. A message while the tool runs leaves it
# running and answering its keys.
# Usage: message_window_test.sh BIN PACK OUT CLOSE_TOOL (run under xvfb-run)
BIN=$1 PACK=$2 OUT=$3 CLOSE_TOOL=$4
. "$(dirname "$0")/lib.sh"
mkdir -p "$OUT"

data=$(make_data_folder)
rm "$data/Melodies/Note/CardDataMaster.csv" "$data/Baggage/Misc/SupplyDataBase.csv"
messages="$OUT/message-window-stderr.txt"

# Starts the tool and waits for its message window (MESSAGE, PID).
start_with_message() {
    BWK_MESSAGE_BOX=own "$BIN" --data-dir "$data" 2>"$messages" &
    PID=$!
    MESSAGE=$(timeout 20 xdotool search --sync --name '^ERROR$' | head -n 1)
    [ -n "$MESSAGE" ] || fail "no message window"
    xdotool windowfocus --sync "$MESSAGE" 2>/dev/null || true
    sleep 0.3
    kill -0 "$PID" || fail "the tool ended with its message still up"
}

start_with_message
screenshot message-window
press_key Return
expect_exit 255
grep -q "CardDataMaster.csv" "$messages" || fail "the message is not on stderr"
grep -q "SupplyDataBase.csv" "$messages" || fail "the message does not list the supply database"

start_with_message
press_key Escape
expect_exit 255

start_with_message
eval "$(xdotool getwindowgeometry --shell "$MESSAGE")"
click $((X + WIDTH / 2)) $((Y + HEIGHT - 35))  # the OK button
expect_exit 255

start_with_message
"$CLOSE_TOOL" "$MESSAGE"
expect_exit 255
rm -rf "$data"

# A message while the tool runs (a save with a folder in the way): once it is
# closed the tool goes on and takes its keys again.
data=$(make_data_folder)
export BWK_MESSAGE_BOX=own
start_tool "$data"
rm "$data/Baggage/Misc/SupplyDataBase.csv"
mkdir "$data/Baggage/Misc/SupplyDataBase.csv"
click 776 484  # the save button
MESSAGE=$(timeout 20 xdotool search --sync --name '^ERROR$' | head -n 1)
[ -n "$MESSAGE" ] || fail "no message window for the failed save"
sleep 0.3
screenshot message-window-save
press_key Return
sleep 0.3
kill -0 "$PID" || fail "the tool ended after the failed save"
press_key ctrl+q
expect_exit 0
rm -rf "$data"
echo "message window: ok"
