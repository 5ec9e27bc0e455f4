#!/bin/sh
# `generate` prints the same supplies on Windows (the .exe under Wine) as on
# Linux for the same seed and count, byte for byte, in every output form.
# Usage: generate_same_test.sh LINUX_PROGRAM WINDOWS_PROGRAM PACK
set -eu
linux=$1 windows=$2 pack=$3
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
for form in "" --names --json; do
    "$linux" generate --data-dir "$pack" --seed 20261217 --count 300 $form >"$out/linux"
    /usr/lib/wine/wine64 "$windows" generate --data-dir "$pack" --seed 20261217 --count 300 \
        $form >"$out/windows"
    [ -s "$out/linux" ] || { echo "FAIL: Linux printed nothing ($form)" >&2; exit 1; }
    cmp "$out/linux" "$out/windows" || { echo "FAIL: outputs differ ($form)" >&2; exit 1; }
done
echo "generate: same output on both platforms"
