#!/bin/sh
# Builds kavrelin-assetgen and redraws every generated picture and document
# in assets/ from content/. Usage: tools/regenerate-assets.sh [build dir]
set -eu

repo=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$repo/build"}

if grep -q 'add_subdirectory(tools/assetgen' "$repo/CMakeLists.txt" 2>/dev/null; then
    cmake -S "$repo" -B "$build" >/dev/null
    cmake --build "$build" --target kavrelin-assetgen -j2
    generator="$build/tools/kavrelin-assetgen"
else
    # The app's build does not know the generator yet: build it on its own.
    cmake -S "$repo/tools/assetgen" -B "$build/assetgen-standalone" >/dev/null
    cmake --build "$build/assetgen-standalone" -j2
    generator="$build/assetgen-standalone/tools/kavrelin-assetgen"
fi

QT_QPA_PLATFORM=offscreen QT_HASH_SEED=0 TZ=UTC \
    "$generator" --content "$repo/content" --out "$repo/assets" --fonts "$repo/assets/fonts"
