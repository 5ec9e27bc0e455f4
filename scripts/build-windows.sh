#!/bin/sh
# Makes the 64-bit Windows program here, cross-compiled with Debian's
# MinGW-w64: installs what it needs, builds SDL2, SDL2_image, SDL2_ttf and
# GoogleTest from Debian's sources once (cached in
# ${BWK_MINGW_CACHE:-/var/cache/bwk-mingw}), builds the program and its
# tests into ${WINDOWS_BUILD_DIR:-build-windows}, and makes the portable zip
# and the installer there. Extra arguments go to CMake.
set -eu
cd "$(dirname "$0")/.."
jobs="${BWK_JOBS:-2}"
scripts/install-deps.sh
scripts/windows/install-deps.sh
prefix="$(scripts/windows/build-deps.sh)"

# The sample pack is made by the Linux build, the same bytes for both.
linux_build="${BUILD_DIR:-build}"
if [ ! -f "$linux_build/CMakeCache.txt" ]; then
    cmake -S . -B "$linux_build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$linux_build" --target sample_pack bwk-supply-maker -j"$jobs"

out="${WINDOWS_BUILD_DIR:-build-windows}"
cmake -S . -B "$out" -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" \
    -DBWK_MINGW_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=Release -DBWK_BUILD_BENCH=OFF \
    -DBWK_SAMPLE_PACK_DIR="$PWD/$linux_build/sample-data" "$@"
cmake --build "$out" -j"$jobs"
scripts/windows/package.sh "$out"
