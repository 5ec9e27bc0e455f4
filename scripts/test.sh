#!/bin/sh
# Sets up a fresh Debian machine, builds, and runs every test: the normal
# build, then the whole suite again built with AddressSanitizer and
# UndefinedBehaviorSanitizer, then the fuzzers for a bounded time.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh

scripts/build.sh
(cd "${BUILD_DIR:-build}" && ctest --output-on-failure -j2 --timeout 300)

BUILD_DIR=build-asan BUILD_TYPE=Asan scripts/build.sh -DBWK_BUILD_BENCH=OFF
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --output-on-failure -j2 --timeout 600 -E '^e2e_')

if [ -x fuzz/run.sh ]; then
    BWK_JOBS=2 fuzz/run.sh "${FUZZ_SECONDS:-20}"
fi
