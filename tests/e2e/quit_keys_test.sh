#!/bin/sh
# Ctrl+Q and the close request each end the tool with status 0.
# Usage: quit_keys_test.sh BIN PACK OUT CLOSE_TOOL (run under xvfb-run)
BIN=$1 PACK=$2 OUT=$3 CLOSE_TOOL=$4
. "$(dirname "$0")/lib.sh"
mkdir -p "$OUT"

data=$(make_data_folder)
start_tool "$data"
press_key q  # Q alone does nothing
sleep 0.3
kill -0 "$PID" || fail "Q alone ended the tool"
press_key ctrl+q
expect_exit 0

start_tool "$data"
"$CLOSE_TOOL" "$WINDOW"
expect_exit 0
rm -rf "$data"
echo "quit keys: ok"
