#!/bin/sh
# The real Windows program in a window (Wine on an X display), on a copy of
# the sample pack in a folder with a Japanese name: generate, reflect, save
# (Ctrl+S), quit (Ctrl+Q, status 0). The saved SupplyDataBase.csv must hold
# the bytes that the Linux program saves for the same keys and seed.
# Usage: e2e_save_test.sh LINUX_PROGRAM WINDOWS_PROGRAM PACK OUT (under
# xvfb-run). Wine gets a prefix and a wineserver of its own here: Wine's
# desktop process keeps the display of the first program of a prefix, and
# the suite's prefix has none.
set -eu
LINUX=$1 WINDOWS=$2 PACK=$3 OUT=$4
mkdir -p "$OUT"
unset SDL_VIDEODRIVER
export BWK_RANDOM_SEED=20261217 LC_ALL=C.UTF-8 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
# A key press held for a few frames, as a hand does.
press_key() {
    xdotool keydown "$1"
    sleep 0.15
    xdotool keyup "$1"
    sleep 0.5
}
# Waits until the window shows the main screen: the loading screen is a few
# hundred colours on black, the main screen many thousands.
wait_for_main_screen() {
    tries=0
    while [ "$(import -window "$1" -format '%k' info: 2>/dev/null || echo 0)" -lt 5000 ]; do
        tries=$((tries + 1))
        [ "$tries" -lt 120 ] || fail "$2: no main screen after 60 s"
        sleep 0.5
    done
}

saved="Baggage/Misc/SupplyDataBase.csv"

# One session: "$@" starts the program on the data folder (a Linux path);
# the name names the session in messages and artefacts.
session() {
    name=$1 data=$2
    shift 2
    "$@" >"$OUT/$name.log" 2>&1 &
    pid=$!
    window=$(timeout 60 xdotool search --sync --name "BRIARWICK Supply Maker" | head -n 1) ||
        fail "$name: no window (log: $(cat "$OUT/$name.log"))"
    wait_for_main_screen "$window" "$name"
    xdotool windowfocus --sync "$window" || fail "$name: the window took no focus"
    press_key space   # generate
    press_key ctrl+r  # reflect into the selected supply
    press_key ctrl+s  # save
    tries=0
    while cmp -s "$PACK/$saved" "$data/$saved"; do
        tries=$((tries + 1))
        [ "$tries" -lt 20 ] || fail "$name: Ctrl+S saved no new supply"
        sleep 0.25
    done
    import -window "$window" "$OUT/$name-saved.png"
    press_key ctrl+q  # quit
    timeout 30 sh -c "while kill -0 $pid 2>/dev/null; do sleep 0.2; done" ||
        fail "$name: Ctrl+Q did not end the tool"
    status=0
    wait "$pid" || status=$?
    pid=""
    [ "$status" -eq 0 ] || fail "$name: exit status $status (log: $(cat "$OUT/$name.log"))"
}

work=$(mktemp -d)
pid=""
export WINEPREFIX="$work/wine"
end_test() {
    [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
    /usr/lib/wine/wineserver -k 2>/dev/null || true
    rm -rf "$work"
}
trap end_test EXIT
mkdir "$WINEPREFIX"
/usr/lib/wine/wineserver -p
/usr/lib/wine/wine64 wineboot --init >/dev/null 2>&1
linux_data="$work/linux"
windows_data="$work/データ フォルダ"
mkdir "$linux_data" "$windows_data"
cp -r "$PACK/." "$linux_data/"
cp -r "$PACK/." "$windows_data/"

session linux "$linux_data" "$LINUX" --data-dir "$linux_data"
session windows "$windows_data" /usr/lib/wine/wine64 "$WINDOWS" \
    --data-dir "$(/usr/lib/wine/wine64 winepath -w "$windows_data")"

cmp "$linux_data/$saved" "$windows_data/$saved" || fail "the two programs saved different bytes"
echo "windows e2e: the same save as Linux"
