#!/bin/sh
# Regenerates all assets into a temporary folder and compares them byte for
# byte with the committed ones. Exits 1 and names the stale files.
# Usage: check_up_to_date.sh <kavrelin-assetgen> <content dir> <assets dir>
set -eu

if [ $# -ne 3 ]; then
    echo "usage: $0 <kavrelin-assetgen> <content dir> <assets dir>" >&2
    exit 2
fi
generator=$1
content=$2
assets=$(cd "$3" && pwd)

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT INT TERM
mkdir "$scratch/out"

if ! QT_QPA_PLATFORM=offscreen QT_HASH_SEED=0 TZ=UTC \
    "$generator" --content "$content" --out "$scratch/out" --fonts "$assets/fonts" >"$scratch/log" 2>&1; then
    cat "$scratch/log" >&2
    echo "the generator failed" >&2
    exit 1
fi

(cd "$scratch/out" && find . -type f | sed 's|^\./||' | LC_ALL=C sort) >"$scratch/files"
count=0
: >"$scratch/stale"
while IFS= read -r file; do
    count=$((count + 1))
    if ! cmp -s "$scratch/out/$file" "$assets/$file"; then
        echo "$file" >>"$scratch/stale"
    fi
done <"$scratch/files"

if [ "$count" -eq 0 ]; then
    echo "the generator wrote no files" >&2
    exit 1
fi
if [ -s "$scratch/stale" ]; then
    echo "stale or missing generated assets (run tools/regenerate-assets.sh):" >&2
    sed 's/^/  assets\//' "$scratch/stale" >&2
    exit 1
fi
echo "all $count generated assets are up to date"
