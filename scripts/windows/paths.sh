# Sourced by the Windows scripts: where the repository, the cache and the
# Qt for Windows live. Override the cache with KAVRELIN_CACHE, the prefix
# with KAVRELIN_WIN_PREFIX.
REPO="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
CACHE="${KAVRELIN_CACHE:-$HOME/.cache/kavrelin}"
PREFIX="${KAVRELIN_WIN_PREFIX:-$CACHE/qt-6.4.2-mingw}"
SRC="$CACHE/src"
BUILD="$CACHE/build"
STAMPS="$CACHE/stamps"
JOBS="${JOBS:-2}"
TOOLCHAIN="$REPO/cmake/toolchains/mingw-w64-x86_64.cmake"

log() { echo "[$(date -u '+%F %T')] $*"; }
