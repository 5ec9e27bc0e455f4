#!/bin/sh
# Runs the Windows build's test suite under Wine: a fresh Wine prefix for
# this run, one wineserver kept alive for every test program (a program then
# starts in hundredths of a second instead of a second), SDL's dummy video
# driver. Extra arguments go to ctest.
set -eu
out="$(cd "${1:?usage: test-under-wine.sh WINDOWS_BUILD_DIR [ctest arguments]}" && pwd)"
shift
WINEPREFIX="$(mktemp -d /tmp/bwk-wine-XXXXXX)"
# No X display: without one Wine has no Direct3D, and the renderer is SDL's
# software one, as on Linux under the dummy driver (the end-to-end test makes
# its own prefix and display). A UTF-8 locale, so that Wine passes Japanese
# arguments on intact.
unset DISPLAY
export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" SDL_VIDEODRIVER=dummy \
    LC_ALL=C.UTF-8
cleanup() {
    /usr/lib/wine/wineserver -k 2>/dev/null || true
    rm -rf "$WINEPREFIX"
}
trap cleanup EXIT
# The server first, kept alive (-p) until cleanup ends it; then the prefix.
/usr/lib/wine/wineserver -p
/usr/lib/wine/wine64 wineboot --init >/dev/null 2>&1
# Wine has no Japanese system font: Debian's VL Gothic stands in for the
# MS Gothic that Windows keeps in its fonts folder, for the text fallback.
cp /usr/share/fonts/truetype/vlgothic/VL-Gothic-Regular.ttf "$WINEPREFIX/drive_c/windows/Fonts/msgothic.ttc"
# A test that fails is run once more, alone, and named: under Wine one of the
# longest test programs has been seen to pass and then not end (Wine's
# process exit), now and then, among the many short ones that start and end
# beside it. A real fault fails the second time too.
if ! ctest --test-dir "$out" --output-on-failure --timeout 300 "$@"; then
    echo "test-under-wine: run again after a failure under Wine:" >&2
    sed 's/^/    /' "$out/Testing/Temporary/LastTestsFailed.log" >&2
    ctest --test-dir "$out" --output-on-failure --timeout 300 --rerun-failed
fi
