#!/bin/sh
# Installs the Debian packages that the build, the man page, the tests, the
# sample pack and the Debian package need. Safe to run again: packages already
# present are left alone.
set -eu
PACKAGES="build-essential cmake pkg-config libsdl2-dev libsdl2-image-dev
  libsdl2-ttf-dev libboost-dev libgtest-dev libgmock-dev
  libbenchmark-dev fonts-vlgothic libx11-dev xvfb xauth xdotool imagemagick
  clang libclang-rt-14-dev help2man nlohmann-json3-dev
  dpkg-dev file lintian man-db openbox x11-utils ibus ibus-anthy dbus-daemon
  xclip xfce4-settings"
exec "$(dirname "$0")/install-packages.sh" $PACKAGES
