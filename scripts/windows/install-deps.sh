#!/bin/sh
# Installs the Debian packages that the Windows build and its tests need:
# the MinGW-w64 cross compiler, Wine, NSIS, zip, ImageMagick (the icon), and
# dpkg-dev (apt-get source). Safe to run again.
set -eu
PACKAGES="g++-mingw-w64-x86-64-posix mingw-w64-tools wine64 wine fonts-wine nsis zip unzip
  imagemagick dpkg-dev cmake xvfb xauth xdotool"
exec "$(dirname "$0")/../install-packages.sh" $PACKAGES
