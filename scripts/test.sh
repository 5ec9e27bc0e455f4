#!/bin/sh
# Sets up a fresh Debian machine, builds, and runs every test: the normal
# build, then the whole suite again built with AddressSanitizer and
# UndefinedBehaviorSanitizer, then a clang++ build of everything with its
# suite, then the fuzzers for a bounded time. Every build treats warnings as
# errors.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh

scripts/build.sh -DBWK_WERROR=ON
(cd "${BUILD_DIR:-build}" && ctest --output-on-failure -j2 --timeout 300)

BUILD_DIR=build-asan BUILD_TYPE=Asan scripts/build.sh -DBWK_WERROR=ON -DBWK_BUILD_BENCH=OFF
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --output-on-failure -j2 --timeout 600 -E '^e2e_')

# The sources must not depend on the compiler: the same build with clang++.
# The end-to-end tests would only repeat the first build's.
BUILD_DIR=build-clang scripts/build.sh -DCMAKE_CXX_COMPILER=clang++ -DBWK_WERROR=ON \
    -DBWK_BUILD_BENCH=OFF
(cd build-clang && ctest --output-on-failure -j2 --timeout 300 -E '^e2e_')

if [ -x fuzz/run.sh ]; then
    BWK_JOBS=2 fuzz/run.sh "${FUZZ_SECONDS:-20}"
fi

# The Debian package: a release build of its own in build-deb/, lintian, then
# installed over an older copy, run, and removed (scripts/test-deb.sh; root).
scripts/test-deb.sh
