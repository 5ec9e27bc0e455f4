#!/bin/sh
# Tests the Debian package on this machine: makes it (scripts/build-deb.sh,
# lintian included), installs an older copy of it and then the package over
# that, runs the installed program as a user would, and removes it again,
# checking that the user's data folder stays as it was. The package's build
# treats warnings as errors here; extra arguments go to cmake. Installing
# needs root (sudo otherwise); the machine must not have the package installed.
set -eu
cd "$(dirname "$0")/.."
BUILD_DIR="${BUILD_DIR:-build-deb}"
export BUILD_DIR
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
pack=/usr/share/bwk-supply-maker/sample-data

say() { echo "test-deb: $*"; }
fail() { echo "test-deb: FAILED: $*" >&2; exit 1; }

if dpkg-query -W -f='${Status}' bwk-supply-maker 2>/dev/null | grep -q "ok installed"; then
    fail "bwk-supply-maker is installed here already; remove it first (dpkg -r bwk-supply-maker)"
fi

scripts/build-deb.sh -DBWK_WERROR=ON "$@"
package=$(ls "$BUILD_DIR"/bwk-supply-maker_*.deb)
version=$(dpkg-deb -f "$package" Version)

work=$(mktemp -d)
cleanup() {
    $SUDO dpkg -P bwk-supply-maker >/dev/null 2>&1 || true
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

say "Depends: $(dpkg-deb -f "$package" Depends)"
say "installed here:"
dpkg-deb -f "$package" Depends | tr ',' '\n' | sed 's/[(|].*//; s/ //g' | while read -r name; do
    installed=$(dpkg-query -W -f='${Version}' "$name" 2>/dev/null || true)
    # A virtual package: name the installed package that provides it.
    [ -n "$installed" ] || installed=$(dpkg-query -W -f='${Provides} @${Package} ${Version}\n' \
        | grep -E "(^|[ ,])$name([ ,]|\$)" | sed 's/.*@/provided by /' | head -n 1)
    echo "    $name ${installed:-not installed}"
done

# The older version: the same files under a version that sorts below.
dpkg-deb -R "$package" "$work/older"
sed -i "s/^Version: .*/Version: $version~older/" "$work/older/DEBIAN/control"
dpkg-deb --root-owner-group -b "$work/older" "$work/older.deb" >/dev/null
$SUDO dpkg -i "$work/older.deb" >/dev/null

# A start from the desktop menu: the desktop entry's command in a folder
# without data, for a user without a data folder yet. The program fills the
# folder from the installed pack, shows its first frame and ends.
user_data="$work/home/.local/share/bwk-supply-maker"
start_from_menu() {
    command=$(sed -n 's/^Exec=//p' /usr/share/applications/bwk-supply-maker.desktop)
    (cd "$work/empty" && env -u XDG_DATA_HOME HOME="$work/home" SDL_VIDEODRIVER=dummy \
        BWK_EXIT_AFTER_FIRST_FRAME=1 $command) || fail "the menu's command '$command' failed"
}
mkdir -p "$work/home" "$work/empty"
start_from_menu
[ -f "$user_data/Baggage/Misc/SupplyDataBase.csv" ] || fail "no supply database in $user_data"
[ -f "$user_data/Baggage/Font/yasashisa.ttf" ] && [ ! -L "$user_data/Baggage/Font/yasashisa.ttf" ] \
    || fail "the font was not copied into $user_data"

$SUDO dpkg -i "$package" >/dev/null
installed=$(dpkg-query -W -f='${Version}' bwk-supply-maker)
[ "$installed" = "$version" ] || fail "version $installed installed over $version~older, not $version"
say "installed $version over $version~older"

outside=$(dpkg -L bwk-supply-maker | grep -v -e '^/\.$' -e '^/usr$' -e '^/usr/' || true)
[ -z "$outside" ] || fail "files outside /usr: $outside"
[ "$(command -v bwk-supply-maker)" = /usr/bin/bwk-supply-maker ] || fail "not /usr/bin/bwk-supply-maker"
[ "$(bwk-supply-maker --version)" = "bwk-supply-maker $version" ] || fail "--version: $(bwk-supply-maker --version)"
supply=$(bwk-supply-maker generate --data-dir "$pack" --count 1)
[ "$(echo "$supply" | wc -l)" -eq 1 ] && [ -n "$supply" ] || fail "generate printed '$supply'"
say "generate: $supply"
[ "$(man -w bwk-supply-maker)" = /usr/share/man/man1/bwk-supply-maker.1.gz ] || fail "man -w: $(man -w bwk-supply-maker)"
font_link=$(readlink "$pack/Baggage/Font/yasashisa.ttf")
case "$font_link" in /*) fail "the font link is absolute: $font_link" ;; esac
[ -f "$pack/Baggage/Font/yasashisa.ttf" ] || fail "the font link $font_link leads nowhere"
start_from_menu
$SUDO dpkg --verify bwk-supply-maker || fail "running the program changed the installed files"

# Removing the package leaves the user's data folder as it was.
user_files() { (cd "$user_data" && find . -type f -exec md5sum {} + | sort); }
before=$(user_files)
$SUDO dpkg -r bwk-supply-maker >/dev/null
[ ! -e /usr/bin/bwk-supply-maker ] && [ ! -e /usr/share/bwk-supply-maker ] \
    || fail "dpkg -r left the program or its pack behind"
[ "$(user_files)" = "$before" ] || fail "dpkg -r changed $user_data"
say "removed; the user's data folder is unchanged"
