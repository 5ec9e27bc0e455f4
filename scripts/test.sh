#!/bin/sh
# Sets up a fresh Debian machine, builds, and runs every test: the normal
# build, then the whole suite again built with AddressSanitizer and
# UndefinedBehaviorSanitizer, then a clang++ build of everything with its
# suite, then the tests that run threads built with ThreadSanitizer, then the
# Windows build (cross-compiled with MinGW-w64, with its zip and installer)
# and its comparison with the Linux program under Wine, then the fuzzers for
# a bounded time, then the Debian package.
# Every build treats warnings as errors. At the end (also after a failure) it
# prints how long each stage took.
set -eu
cd "$(dirname "$0")/.."

timings=""
stage_name=""
stage_began=0
stage() {
    stage_name="$1"
    stage_began=$(date +%s)
}
stage_done() {
    timings="$timings$(printf '  %-28s %5d s' "$stage_name" $(($(date +%s) - stage_began)))
"
    stage_name=""
}
report_timings() {
    status=$?
    [ -n "$stage_name" ] && stage_done
    printf 'Stage times:\n%s' "$timings" >&2
    exit $status
}
trap report_timings EXIT

stage "set-up"
scripts/install-deps.sh
scripts/windows/install-deps.sh
stage_done

stage "build"
scripts/build.sh -DBWK_WERROR=ON
stage_done
stage "suite"
(cd "${BUILD_DIR:-build}" && ctest --output-on-failure -j2 --timeout 300)
stage_done

stage "asan build"
BUILD_DIR=build-asan BUILD_TYPE=Asan scripts/build.sh -DBWK_WERROR=ON -DBWK_BUILD_BENCH=OFF
stage_done
stage "asan suite"
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --output-on-failure -j2 --timeout 600 -E '^e2e_')
stage_done

# The sources must not depend on the compiler: the same build with clang++.
# The end-to-end tests would only repeat the first build's.
stage "clang build"
BUILD_DIR=build-clang scripts/build.sh -DCMAKE_CXX_COMPILER=clang++ -DBWK_WERROR=ON \
    -DBWK_BUILD_BENCH=OFF
stage_done
stage "clang suite"
(cd build-clang && ctest --output-on-failure -j2 --timeout 300 -E '^e2e_')
stage_done

# Data races: ThreadSanitizer over the tests whose code runs threads: the
# session writer, the picture decoders, the data folder's lock, and the main
# screen's sessions, undo, saves and quits, which run both at once. Only their
# test programs are built; the rest of the suite under ThreadSanitizer would
# add minutes and run the same threads again.
stage "tsan build"
cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=Tsan -DBWK_WERROR=ON -DBWK_BUILD_BENCH=OFF >/dev/null
cmake --build build-tsan -j2 --target test_data test_shell_kit test_display test_app test_mainscene
stage_done
stage "tsan suite"
thread_tests='SessionWriterTest|SessionFileTest|PictureLaterTest|PictureLaterEndTest|KitRestartTest'
thread_tests="$thread_tests|ImageManagerTest|ToolStartTest|DataFolderLockTest|SessionRestoreTest"
thread_tests="$thread_tests|UndoRedoTest|UndoEveryChangeTest|SaveFaultTest|CleanQuitTest|QuitWayTest"
thread_tests="$thread_tests|HeldKeysTest|RandomSessionTest"
(cd build-tsan && TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" \
    ctest --output-on-failure -j2 --timeout 600 -R "(^|/)($thread_tests)\.")
stage_done

# Windows: the dependencies come from a cache after the first run on a
# machine.
stage "windows build"
scripts/build-windows.sh -DBWK_WERROR=ON
stage_done
# Under Wine: the whole Windows suite, with the tests that compare the .exe
# with the Linux program (the same generate output; the same save after an
# end-to-end session under Xvfb).
stage "wine suite"
scripts/windows/test-under-wine.sh "${WINDOWS_BUILD_DIR:-build-windows}" -j2
stage_done

if [ -x fuzz/run.sh ]; then
    stage "fuzzers"
    BWK_JOBS=2 fuzz/run.sh "${FUZZ_SECONDS:-20}"
    stage_done
fi

# The Debian package: a release build of its own in build-deb/, lintian, then
# installed over an older copy, run, and removed (scripts/test-deb.sh; root).
stage "debian package"
scripts/test-deb.sh
stage_done
