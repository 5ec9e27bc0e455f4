#!/bin/sh
# Sets up a fresh Debian machine, builds, and starts the tool in the user's
# data folder, which the sample pack fills on first use (saved files are kept).
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
exec "${BUILD_DIR:-build}/bwk-supply-maker" --user-data "$@"
