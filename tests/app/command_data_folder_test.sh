#!/bin/sh
# generate and list find their data as the window does: started from a folder
# without data they use the user's data folder, with or without --user-data;
# with no data to be had they end with the window's one message.
# Usage: command_data_folder_test.sh BIN (the built program, its sample pack beside it)
BIN=$1
set -eu

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/empty" "$work/xdg"
cd "$work/empty"
empty=$(pwd -P)
export XDG_DATA_HOME="$work/xdg"
users="$work/xdg/bwk-supply-maker"

# The first use fills the user's data folder from the sample pack.
"$BIN" list --user-data > "$work/first.out" || fail "list --user-data: status $?"
[ -f "$users/Baggage/Misc/SupplyDataBase.csv" ] || fail "the user's data folder was not filled"

run() {
    name=$1
    shift
    "$BIN" "$@" > "$work/$name.out" 2> "$work/$name.err" ||
        fail "$*: status $?: $(cat "$work/$name.err")"
    [ -s "$work/$name.out" ] || fail "$* printed nothing"
}

run generate generate --seed 7 --count 3
run generate-user generate --seed 7 --count 3 --user-data
run list list
run list-json list --json
cmp -s "$work/generate.out" "$work/generate-user.out" || fail "generate differs with --user-data"
cmp -s "$work/list.out" "$work/first.out" || fail "list differs from list --user-data"
[ -z "$(ls -A "$empty")" ] || fail "the commands wrote into the current folder"

# Data in the current folder wins over the user's data folder.
mkdir -p here/Melodies/Note here/Baggage/Misc
cp "$users/Melodies/Note/CardDataMaster.csv" here/Melodies/Note/
{
    head -n 4 "$users/Baggage/Misc/SupplyDataBase.csv"
    printf '3,Here,18,19,20,21,22,23,24,25,26,27\r\n'
} > here/Baggage/Misc/SupplyDataBase.csv
(cd here && "$BIN" list) > "$work/here.out" || fail "list in a data folder: status $?"
[ "$(cat "$work/here.out")" = "$(printf '1\tHere\t18 19 20 21 22 23 24 25 26 27')" ] ||
    fail "list in a data folder read another folder: $(cat "$work/here.out")"
rm -r here

# No data here and no user's data folder to be had: status 255 and one
# message naming the folder tried and both options.
for command in generate list; do
    status=0
    env -u HOME XDG_DATA_HOME= "$BIN" $command > "$work/none.out" 2> "$work/none.err" || status=$?
    [ "$status" -eq 255 ] || fail "$command without data: status $status"
    grep -q "ERROR: データが見つかりません" "$work/none.err" || fail "$command: $(cat "$work/none.err")"
    grep -q "探したフォルダ: $empty\$" "$work/none.err" || fail "$command: folder not named"
    grep -q -- "--data-dir" "$work/none.err" && grep -q -- "--user-data" "$work/none.err" ||
        fail "$command: the options are not named"
done

status=0
"$BIN" generate --data-dir "$users" --user-data 2> "$work/both.err" > /dev/null || status=$?
[ "$status" -eq 2 ] || fail "--data-dir with --user-data: status $status"
echo "command data folder: ok"
