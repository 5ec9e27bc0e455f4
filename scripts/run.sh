#!/bin/sh
# Sets up a fresh Debian machine, builds, and starts the tool.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
exec "${BUILD_DIR:-build}/bwk-supply-maker" "$@"
