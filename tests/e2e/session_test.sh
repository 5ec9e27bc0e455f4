#!/bin/sh
# A whole session as a user works it: generate, lock a slot and generate
# again, put a card from the picker, type a name, reflect, add a supply, move
# it up, save and quit with the quit button; then the saved file's bytes.
# Usage: session_test.sh BIN PACK OUT (run under xvfb-run)
BIN=$1 PACK=$2 OUT=$3
. "$(dirname "$0")/lib.sh"
mkdir -p "$OUT"

data=$(make_data_folder)
database="$data/Baggage/Misc/SupplyDataBase.csv"
supplies_before=$(($(wc -l < "$database") - 4))
start_tool "$data"
screenshot session-start

click 574 185                # generate
click 246 229                # lock slot 1
click 574 185                # generate again
screenshot session-generated
click 291 370                # open the picker on slot 2
sleep 0.4
screenshot session-picker
click 246 370                # put the card under the mouse into slot 2
click 320 116                # open the name entry
xdotool type --delay 50 "e2e, test"
press_key Return
sleep 0.3
screenshot session-named
click 282 171                # reflect into the first supply
click 45 474                 # add a supply (a copy named "new supply")
click 114 474                # move it up one place
click 776 484                # save
screenshot session-saved
click 926 484                # quit
expect_exit 0

# The file: Shift-JIS, CR LF on every line, the fixed lines, one supply more.
[ "$(grep -c "$(printf '\r')\$" "$database")" -eq "$(wc -l < "$database")" ] || fail "a line lacks CR LF"
text=$(iconv -f CP932 -t UTF-8 "$database" | tr -d '\r')
echo "$text" | sed -n 1p | grep -qx "SupplyDataBase,,,,,,,,,,," || fail "first header line"
echo "$text" | sed -n 3p | grep -qx "1,カスタム,1,1,1,1,1,1,1,1,1,1" || fail "fixed row 1"
supplies_after=$(($(echo "$text" | wc -l) - 4))
[ "$supplies_after" -eq $((supplies_before + 1)) ] || fail "expected one supply more"
first=$(echo "$text" | sed -n 5p)
echo "$first" | grep -q "^3,e2e， test," || fail "typed name with its comma kept as one field: $first"
added_row=$((4 + supplies_after - 1))
added=$(echo "$text" | sed -n "${added_row}p")
echo "$added" | grep -q "^$((supplies_after + 1)),新しいサプライ," || fail "the added supply moved up: $added"
[ "${first#*,*,}" = "${added#*,*,}" ] || fail "the added supply copies the edited cards"
echo "$first" | awk -F, '{
    if (NF != 12) exit 1
    for (i = 3; i <= 12; i++) { if ($i < 18 || $i == 48 || $i == 61 || seen[$i]++) exit 1 }
}' || fail "ten distinct supply cards: $first"
rm -rf "$data"
echo "session: ok"
