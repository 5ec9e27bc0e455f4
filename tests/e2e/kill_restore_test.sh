#!/bin/sh
# A kill in the middle of work: the saved file stays as it was, and the next
# start brings the list back as of the last change, with the title marked.
# Quitting with the work still unsaved keeps it; saving removes the session.
# Usage: kill_restore_test.sh BIN PACK OUT (run under xvfb-run)
BIN=$1 PACK=$2 OUT=$3
. "$(dirname "$0")/lib.sh"
mkdir -p "$OUT"

data=$(make_data_folder)
database="$data/Baggage/Misc/SupplyDataBase.csv"
session="$data/Baggage/Misc/Session.txt"
saved=$(cksum < "$database")
start_tool "$data"
click 574 185                # generate
click 282 171                # reflect: the list now differs from the file
sleep 1                      # the session file is written off the frame's thread
kill -9 "$PID"
wait "$PID" 2>/dev/null || true

[ "$(cksum < "$database")" = "$saved" ] || fail "the kill changed the saved file"
[ "$(tail -n 1 "$session")" = "end" ] || fail "no complete session file after the kill"
start_tool "$data"
title=$(xdotool getwindowname "$WINDOW")
case "$title" in
    "* BRIARWICK Supply Maker"*) ;;
    *) fail "the restored list is not marked unsaved: $title" ;;
esac
screenshot kill-restored
press_key ctrl+q
expect_exit 0
[ -f "$session" ] || fail "a quit with unsaved work removed the session file"
[ "$(cksum < "$database")" = "$saved" ] || fail "the quit changed the saved file"

start_tool "$data"
click 776 484                # save
click 926 484                # quit
expect_exit 0
[ ! -e "$session" ] || fail "the session file outlived the save"
[ "$(cksum < "$database")" != "$saved" ] || fail "the save did not write the restored list"
rm -rf "$data"
echo "kill restore: ok"
