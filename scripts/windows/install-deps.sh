#!/bin/sh
# Installs the Debian packages that the Windows build and its tests need:
# the MinGW-w64 cross compiler, Wine, NSIS, zip, ImageMagick (the icon), and
# dpkg-dev (apt-get source). Safe to run again.
set -eu
PACKAGES="g++-mingw-w64-x86-64-posix mingw-w64-tools wine64 wine fonts-wine nsis zip unzip
  imagemagick dpkg-dev cmake xvfb xauth xdotool"
missing=""
for package in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" \
    || missing="$missing $package"
done
[ -z "$missing" ] && exit 0
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
echo "Installing:$missing" >&2
$SUDO apt-get update -qq
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
