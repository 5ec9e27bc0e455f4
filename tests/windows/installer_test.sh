#!/bin/sh
# The installer and its uninstaller, run silently (/S) in the suite's Wine
# prefix: the program goes into %LOCALAPPDATA%\Programs with a Start-menu
# entry, runs from there on the user's data folder that it fills, and the
# uninstaller removes the program and the entry but leaves that folder as it
# was. Skipped (77) when the build has no installer (scripts/build-windows.sh
# makes it after the build).
# Usage: installer_test.sh LINUX_PROGRAM WINDOWS_BUILD_DIR PACK
linux=$1 build=$2 pack=$3
. "$(dirname "$0")/../e2e/lib.sh"
setup=$(ls "$build"/bwk-supply-maker-*-setup.exe 2>/dev/null | head -n 1)
[ -n "$setup" ] || { echo "SKIP: no installer in $build (scripts/build-windows.sh makes it)"; exit 77; }

# A folder the prefix knows by a variable, as a Linux path.
known_folder() {
    /usr/lib/wine/wine64 winepath.exe -u "$(/usr/lib/wine/wine64 cmd.exe /c echo "%$1%" | tr -d '\r')"
}
programs="$(known_folder LOCALAPPDATA)/Programs/BRIARWICK Supply Maker"
start_menu="$(known_folder APPDATA)/Microsoft/Windows/Start Menu/Programs/BRIARWICK Supply Maker.lnk"
user_data="$(known_folder APPDATA)/bwk-supply-maker"
work=$(mktemp -d)
cleanup() {
    rm -rf "$work" "$user_data" "$programs" "$start_menu"
}
trap cleanup EXIT
folder_state() {
    (cd "$user_data" && find . -type f -exec md5sum {} + | sort)
}

/usr/lib/wine/wine64 "$setup" /S || fail "the installer failed"
[ -f "$programs/bwk-supply-maker.exe" ] || fail "no program in $programs"
[ -f "$start_menu" ] || fail "no Start-menu entry"

cd "$work"
/usr/lib/wine/wine64 "$programs/bwk-supply-maker.exe" list >"$work/listed" 2>"$work/err" ||
    fail "the installed program failed: $(cat "$work/err")"
"$linux" list --data-dir "$pack" >"$work/expected"
cmp "$work/expected" "$work/listed" || fail "the installed program lists other supplies"
[ -f "$user_data/Baggage/Misc/SupplyDataBase.csv" ] || fail "no user data folder at $user_data"
before=$(folder_state)

/usr/lib/wine/wine64 "$programs/uninstall.exe" /S || fail "the uninstaller failed"
# The uninstaller runs on as a copy of itself, which removes the folder.
tries=0
while [ -e "$programs" ]; do
    tries=$((tries + 1))
    [ "$tries" -lt 60 ] || fail "the uninstaller left $programs"
    sleep 0.25
done
[ ! -e "$start_menu" ] || fail "the uninstaller left the Start-menu entry"
[ "$(folder_state)" = "$before" ] || fail "the uninstaller changed the user's data folder"
echo "installer: installs, runs, and uninstalls leaving the user's data"
