#!/bin/sh
# Makes the two things a Windows user takes home from a Windows build
# folder: bwk-supply-maker-VERSION-windows-x64.zip (a portable folder: the
# static .exe, the sample pack, a short text) and
# bwk-supply-maker-VERSION-setup.exe (an NSIS installer of the same files).
set -eu
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$(cd "${1:?usage: package.sh WINDOWS_BUILD_DIR}" && pwd)"
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$out/CMakeCache.txt")"
name="bwk-supply-maker-$version-windows-x64"
stage="$out/package/$name"
rm -rf "$out/package"
mkdir -p "$stage"
x86_64-w64-mingw32-strip -o "$stage/bwk-supply-maker.exe" "$out/bwk-supply-maker.exe"
cp "$out/bwk-supply-maker.ico" "$stage/"
cp -r "$out/sample-data" "$stage/sample-data"
# Windows users read CRLF text.
sed 's/$/\r/' "$root/packaging/windows/README-Windows.txt" >"$stage/README-Windows.txt"

rm -f "$out/$name.zip"
(cd "$out/package" && zip -qr -X "$out/$name.zip" "$name")
makensis -V2 -DVERSION="$version" -DSOURCE="$stage" \
    -DOUTFILE="$out/bwk-supply-maker-$version-setup.exe" "$root/packaging/windows/installer.nsi"
echo "$out/$name.zip"
echo "$out/bwk-supply-maker-$version-setup.exe"
