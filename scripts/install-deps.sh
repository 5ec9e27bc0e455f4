#!/bin/sh
# Installs the Debian packages that the build, the man page, the tests, the
# sample pack and the Debian package need. Safe to run again: packages already
# present are left alone.
set -eu
PACKAGES="build-essential cmake pkg-config libsdl2-dev libsdl2-image-dev
  libsdl2-ttf-dev libboost-dev libgtest-dev libgmock-dev
  libbenchmark-dev fonts-vlgothic libx11-dev xvfb xauth xdotool imagemagick
  clang libclang-rt-14-dev help2man nlohmann-json3-dev
  dpkg-dev file lintian man-db openbox x11-utils"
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
