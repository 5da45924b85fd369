#!/usr/bin/env bash
# `make windows`: configures and cross-builds the app against the cached Qt
# for Windows, then lays out and zips it (package.sh).
#   bash scripts/windows/make-windows.sh <linux build dir> <windows build dir>
# The content database comes from the Linux build: the same file, byte for
# byte, made from content/ by kavrelin-makedb, which only runs on the host.
set -euo pipefail
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
. "$HERE/paths.sh"
LINUX_BUILD=$(cd "$1" && pwd)
WIN_BUILD="$2"
case $WIN_BUILD in /*) ;; *) WIN_BUILD="$REPO/$WIN_BUILD" ;; esac

if ! bash "$HERE/ready.sh"; then
  echo "The Qt for Windows is not complete in $CACHE. Build it once (hours; resumable):" >&2
  echo "  bash scripts/windows/install-deps.sh" >&2
  echo "  nohup nice -n 19 bash scripts/windows/build-qt.sh >> $CACHE/build-qt.log 2>&1 &" >&2
  echo "  bash scripts/windows/build-deps.sh" >&2
  ls "$CACHE/stamps" 2>/dev/null | sed 's/^/  built: /' >&2 || true
  exit 1
fi

cmake -G Ninja -S "$REPO" -B "$WIN_BUILD" \
  -DCMAKE_TOOLCHAIN_FILE="$PREFIX/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$REPO/cmake/toolchains/mingw-w64-x86_64.cmake" \
  -DKAVRELIN_WIN_PREFIX="$PREFIX" \
  -DCMAKE_BUILD_TYPE=Release \
  -DKAVRELIN_CONTENT_DB="$LINUX_BUILD/data/kavrelin/assets/KavrelinTrainerDB.db"
cmake --build "$WIN_BUILD" -j"${JOBS:-2}"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$WIN_BUILD/CMakeCache.txt")
bash "$HERE/package.sh" "$WIN_BUILD" "$version"
