#!/bin/sh
# Makes the Debian package: a release build for the prefix /usr in build-deb/
# (or $BUILD_DIR), without tests or benchmarks, then the .deb through CPack,
# then Debian's package checker, lintian, which must find no error and no
# warning. Extra arguments go to cmake, e.g.
#   scripts/build-deb.sh -DBWK_PACKAGE_MAINTAINER="Name <address>"
# The package is left in the build folder: bwk-supply-maker_VERSION_ARCH.deb.
set -eu
cd "$(dirname "$0")/.."
BUILD_DIR="${BUILD_DIR:-build-deb}"

# Debian's own compiler and linker flags (the hardening ones among them),
# without debug information: the package's program is stripped.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all DEB_CXXFLAGS_MAINT_STRIP=-g
cxx_flags="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
linker_flags="$(dpkg-buildflags --get LDFLAGS)"

cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DCMAKE_CXX_FLAGS="$cxx_flags" -DCMAKE_EXE_LINKER_FLAGS="$linker_flags" \
    -DBWK_BUILD_TESTS=OFF -DBWK_BUILD_BENCH=OFF -DBWK_BUILD_FUZZERS=OFF -DBWK_WERROR=OFF "$@" \
    >/dev/null
cmake --build "$BUILD_DIR" -j2

rm -f "$BUILD_DIR"/bwk-supply-maker_*.deb
(cd "$BUILD_DIR" && cpack -G DEB >/dev/null)
package=$(ls "$BUILD_DIR"/bwk-supply-maker_*.deb)
lintian --fail-on error,warning "$package"
echo "Made $package; lintian finds no error and no warning."
