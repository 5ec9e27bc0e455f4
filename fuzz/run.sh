#!/bin/sh
# Builds the fuzz targets with clang into build-fuzz and runs each for a
# bounded time (SECONDS, default 20) on a copy of its corpus. A failure
# leaves the input that caused it in build-fuzz/findings and ends with a
# non-zero status. Usage: fuzz/run.sh [SECONDS]
set -eu
seconds=${1:-20}
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-fuzz"
targets="card_master supply_database ini_file archive"

cmake -S "$root" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DBWK_BUILD_FUZZERS=ON -DBWK_BUILD_TESTS=OFF -DBWK_BUILD_BENCH=OFF >/dev/null
for target in $targets; do
  cmake --build "$build" -j "${BWK_JOBS:-1}" --target "fuzz_$target"
done
cmake --build "$build" -j "${BWK_JOBS:-1}" --target bwk-make-archive-seeds

# The archive seeds are made with the current key derivation, so that a
# change to it does not leave the fuzzer with refused archives only.
generated="$build/generated-seeds/archive"
mkdir -p "$generated" "$build/findings"
"$build/fuzz/bwk-make-archive-seeds" "$generated"

status=0
for target in $targets; do
  work="$build/corpus/$target"
  mkdir -p "$work"
  extra=""
  [ "$target" = archive ] && extra="$generated"
  echo "== fuzz_$target for ${seconds}s" >&2
  "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$build/findings/$target-" \
    "$work" "$root/fuzz/corpus/$target" $extra || status=1
done
exit $status
