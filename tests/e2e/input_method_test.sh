#!/bin/sh
# With a real input method switched on (ibus with the Anthy engine, in
# hiragana), the keys of the key table still act on the main screen, and the
# fields that take text still type through the input method: "tuki" in the
# picker's search finds 鐘つき, "ka" in the name field becomes か.
# Usage: input_method_test.sh BIN PACK OUT (run under xvfb-run); exits 77
# (skipped) when ibus, its Anthy engine or a D-Bus session daemon is missing.
BIN=$1 PACK=$2 OUT=$3

skip() {
    echo "SKIP: $*"
    exit 77
}

# ibus and SDL talk over D-Bus: SDL opens its ibus connection only when a
# session bus is there, so the test runs inside a session of its own.
if [ -z "${BWK_IME_SESSION:-}" ]; then
    command -v ibus-daemon >/dev/null || skip "ibus is not installed"
    [ -f /usr/share/ibus/component/anthy.xml ] || skip "ibus-anthy is not installed"
    command -v dbus-run-session >/dev/null || skip "dbus-run-session (dbus-daemon) is not installed"
    [ -s /etc/machine-id ] || [ -s /var/lib/dbus/machine-id ] ||
        skip "no D-Bus machine id (dbus-uuidgen --ensure makes one)"
    BWK_IME_SESSION=1 exec dbus-run-session -- sh "$0" "$@"
fi

. "$(dirname "$0")/lib.sh"
mkdir -p "$OUT"

# ibus runs in a home of its own. Anthy starts in hiragana when its
# input-mode setting is 0, read here from a GLib settings key file. SDL finds
# ibus through the bus file under XDG_CONFIG_HOME (named after the machine id
# and the display); it would take IBUS_ADDRESS as a file name, so that stays
# unset. Anthy's engine is a python3 script that needs the system's python3.
ime_home=$(mktemp -d)
export HOME="$ime_home" XDG_CONFIG_HOME="$ime_home/.config" XDG_CACHE_HOME="$ime_home/.cache"
export GSETTINGS_BACKEND=keyfile PATH="/usr/bin:$PATH" SDL_IM_MODULE=ibus
unset IBUS_ADDRESS XMODIFIERS GTK_IM_MODULE QT_IM_MODULE
mkdir -p "$XDG_CONFIG_HOME/glib-2.0/settings"
cat > "$XDG_CONFIG_HOME/glib-2.0/settings/keyfile" <<KEYS
[org/freedesktop/ibus/engine/anthy/common]
input-mode=0

[org/freedesktop/ibus/general]
preload-engines=['anthy']
use-global-engine=true
KEYS

ibus-daemon --panel=disable --emoji-extension=disable --config=disable 2>"$ime_home/ibus.log" &
IBUS_PID=$!
stop_input_method() {
    end_process "$IBUS_PID"
    rm -rf "$ime_home"
}
trap stop_input_method EXIT
engine=""
for _ in $(seq 100); do
    engine=$(ibus engine 2>/dev/null) || true
    [ "$engine" = anthy ] && break
    ibus engine anthy 2>/dev/null || true
    sleep 0.2
done
[ "$engine" = anthy ] || fail "ibus did not take the Anthy engine: $(cat "$ime_home/ibus.log")"

data=$(make_data_folder)
database="$data/Baggage/Misc/SupplyDataBase.csv"
first_supply() { iconv -f CP932 -t UTF-8 "$database" | tr -d '\r' | sed -n 5p; }
slot5() { echo "$1" | cut -d, -f7; }
# Carries the edited supply into the first one and saves; prints it.
reflect_and_save() {
    press_key ctrl+r
    press_key ctrl+s
    sleep 0.3
    first_supply
}
before=$(first_supply)
start_tool "$data"

# G: a letter the input method would take as "ｇ" were text input on. Again
# while slot 5 holds 鐘つき (31), so that the pick below changes it.
generated=$before
for _ in 1 2 3; do
    press_key g
    generated=$(reflect_and_save)
    [ "$(slot5 "$generated")" != 31 ] && break
done
[ "${before#*,*,}" != "${generated#*,*,}" ] || fail "G generated nothing: the cards are unchanged ($generated)"

press_key shift+5            # the picker on slot 5: a key the input method would take as "％"
xdotool type --delay 80 "tuki"
sleep 0.4
screenshot input-method-search-composing
press_key Return             # the input method commits つき: the search finds 鐘つき
sleep 0.3
screenshot input-method-search
press_key Return             # puts it into slot 5
picked=$(reflect_and_save)
[ "$(slot5 "$picked")" = 31 ] || fail "the search typed through the input method did not pick 鐘つき (31) into slot 5: $picked"

press_key F2                 # the name field
xdotool type --delay 80 "ka"
sleep 0.4
screenshot input-method-name-composing
press_key Return             # the input method commits か
press_key Return             # the name field takes it
sleep 0.3
screenshot input-method-named
named=$(reflect_and_save)
echo "$named" | grep -q "^3,か," || fail "the name typed through the input method is not か: $named"
press_key ctrl+q
expect_exit 0
rm -rf "$data"
echo "input method: ok"
