#!/bin/sh
# The real Windows program beside its data in a folder that cannot take new
# files (made immutable, which binds Wine's process as it binds root): `list`
# names the folder and the user's data folder on stderr, and lists the
# supplies of the copy that it made there. Skipped (status 77) where the
# immutable flag cannot be set.
# Usage: read_only_folder_test.sh LINUX_PROGRAM WINDOWS_PROGRAM PACK
linux=$1 windows=$2 pack=$3
. "$(dirname "$0")/../e2e/lib.sh"
work=$(mktemp -d)
portable="$work/ポータブル"
user_folder=""
cleanup() {
    chattr -i "$portable" 2>/dev/null || true
    [ -z "$user_folder" ] || rm -rf "$user_folder"
    rm -rf "$work"
}
trap cleanup EXIT
mkdir "$portable"
cp "$windows" "$portable/"
cp -r "$pack"/. "$portable/"
if ! chattr +i "$portable" 2>"$work/why"; then
    echo "SKIP: the immutable flag cannot be set here: $(cat "$work/why")"
    exit 77
fi
cd "$portable"
/usr/lib/wine/wine64 ./"$(basename "$windows")" list >"$work/out" 2>"$work/err" ||
    fail "list failed: $(cat "$work/err")"
said=$(cat "$work/err")
case "$said" in
*"the folder Z:"*"ポータブル cannot keep your changes ("*"): your data is kept in "*) ;;
*) fail "stderr does not say where the data goes: $said" ;;
esac
user_folder=$(/usr/lib/wine/wine64 winepath.exe -u "${said##*kept in }")
[ -f "$user_folder/Baggage/Misc/SupplyDataBase.csv" ] || fail "no list in $user_folder"
[ ! -e "$user_folder/$(basename "$windows")" ] || fail "the program was copied too"
"$linux" list --data-dir "$pack" >"$work/expected"
cmp "$work/expected" "$work/out" || fail "the list differs from the pack's"
echo "read-only folder: the data is kept in $user_folder"
