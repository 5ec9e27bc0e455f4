#!/bin/sh
# Sets up a fresh Debian machine, builds, prepares the user's data folder
# from the sample pack (never overwriting saved files) and starts the tool there.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
BUILD_DIR="${BUILD_DIR:-build}"
data_dir=$(scripts/prepare-user-data.sh "$BUILD_DIR/sample-data")
exec "$BUILD_DIR/bwk-supply-maker" --data-dir "$data_dir" "$@"
