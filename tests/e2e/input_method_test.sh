#!/bin/sh
# With a real input method switched on (ibus with the Anthy engine, in
# hiragana), the keys of the key table still act, and the name field still
# types through the input method: "ka" then Enter becomes "か".
# Usage: input_method_test.sh BIN PACK OUT (run under xvfb-run)
BIN=$1 PACK=$2 OUT=$3
. "$(dirname "$0")/lib.sh"
mkdir -p "$OUT"

# ibus and its engine run in a home of their own. Anthy starts in hiragana
# when its input-mode setting is 0, read here from a settings key file.
# SDL finds ibus through the bus file under XDG_CONFIG_HOME; IBUS_ADDRESS
# would be taken as a file name, so it stays unset. Anthy's engine is a
# python3 script that needs the system's python3.
ime_home=$(mktemp -d)
export HOME="$ime_home" XDG_CONFIG_HOME="$ime_home/.config" XDG_CACHE_HOME="$ime_home/.cache"
export GSETTINGS_BACKEND=keyfile PATH="/usr/bin:$PATH"
unset IBUS_ADDRESS XMODIFIERS GTK_IM_MODULE QT_IM_MODULE SDL_IM_MODULE
mkdir -p "$XDG_CONFIG_HOME/glib-2.0/settings"
cat > "$XDG_CONFIG_HOME/glib-2.0/settings/keyfile" <<EOF
[org/freedesktop/ibus/engine/anthy/common]
input-mode=0

[org/freedesktop/ibus/general]
preload-engines=['anthy']
use-global-engine=true
EOF

ibus-daemon --panel=disable --emoji-extension=disable --config=disable &
IBUS_PID=$!
stop_input_method() {
    kill "$IBUS_PID" 2>/dev/null || true
    wait "$IBUS_PID" 2>/dev/null || true
    rm -rf "$ime_home"
}
trap stop_input_method EXIT
engine=""
for _ in $(seq 100); do
    ibus engine anthy 2>/dev/null && engine=$(ibus engine 2>/dev/null)
    [ "$engine" = anthy ] && break
    sleep 0.2
done
[ "$engine" = anthy ] || fail "ibus did not take the Anthy engine"

data=$(make_data_folder)
database="$data/Baggage/Misc/SupplyDataBase.csv"
first_supply() { iconv -f CP932 -t UTF-8 "$database" | tr -d '\r' | sed -n 5p; }
before=$(first_supply)
start_tool "$data"

press_key g                  # generate: a letter the input method would take
press_key shift+5            # open the picker on slot 5 ...
sleep 0.4
screenshot input-method-picker
press_key Escape             # ... and close it
press_key F2                 # type the name through the input method
xdotool type --delay 80 "ka"
sleep 0.4
screenshot input-method-composing
press_key Return             # the input method commits its text
press_key Return             # the name field takes it
sleep 0.3
screenshot input-method-named
press_key ctrl+r             # reflect into the selected (first) supply
press_key ctrl+s             # save
press_key ctrl+q
expect_exit 0

after=$(first_supply)
echo "$after" | grep -q "^3,か," || fail "the name typed through the input method is not か: $after"
[ "${before#*,*,}" != "${after#*,*,}" ] || fail "G generated nothing: the cards are unchanged ($after)"
rm -rf "$data"
echo "input method: ok"
