#!/bin/sh
# Usage: prepare-user-data.sh SAMPLE_DIR
# Fills the user's data folder from the sample pack and prints its path.
# Only files that are missing are copied: whatever is already there, above
# all the saved supply database, is left as it is.
set -eu
if [ $# -ne 1 ] || [ ! -d "$1" ]; then
  echo "usage: $0 SAMPLE_DIR (a folder holding the sample pack)" >&2
  exit 2
fi
sample_dir=$(cd "$1" && pwd)
data_dir="${XDG_DATA_HOME:-$HOME/.local/share}/bwk-supply-maker"
mkdir -p "$data_dir"
cd "$sample_dir"
find . -type f | while IFS= read -r file; do
  target="$data_dir/${file#./}"
  if [ ! -e "$target" ]; then
    mkdir -p "$(dirname "$target")"
    cp "$file" "$target"
  fi
done
echo "$data_dir"
