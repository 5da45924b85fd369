#!/usr/bin/env bash
# Cross-builds the Qt modules the app needs for 64-bit Windows from Debian's
# own 6.4.2 source packages, with mingw-w64 and the host's Qt 6.4.2 tools.
#
#   bash scripts/windows/build-qt.sh            fetch, configure, build, install
#   bash scripts/windows/build-qt.sh fetch      only fetch and unpack the sources
#
# Everything lives in ~/.cache/kavrelin (override with KAVRELIN_CACHE):
#   src/                    unpacked Debian sources
#   build/<module>/         ninja build trees (a stopped build resumes here)
#   qt-6.4.2-mingw/         the installed Qt for Windows
#   stamps/<module>.done    written after a module is installed; a second run
#                           skips it, so a finished build is a no-op
# Long: run it niced in the background, e.g.
#   nohup nice -n 19 ionice -c3 bash scripts/windows/build-qt.sh \
#       >> ~/.cache/kavrelin/build-qt.log 2>&1 &
set -euo pipefail

HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
. "$HERE/paths.sh"
QT_VERSION=6.4.2
HOST_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake

# Debian source package, the folder apt-get unpacks it into.
declare -A PKG_DIR=(
  [qt6-base]=qt6-base-6.4.2+dfsg
  [qt6-shadertools]=qt6-shadertools-6.4.2
  [qt6-declarative]=qt6-declarative-6.4.2+dfsg
  [qt6-svg]=qt6-svg-6.4.2
)
# Build order; each module needs the ones before it.
MODULES=(qtbase qtshadertools qtdeclarative qtsvg)
declare -A MODULE_PKG=(
  [qtbase]=qt6-base [qtshadertools]=qt6-shadertools
  [qtdeclarative]=qt6-declarative [qtsvg]=qt6-svg
)


mkdir -p "$SRC" "$BUILD" "$STAMPS" "$PREFIX"

fetch() {
  local pkg=$1 dir=${PKG_DIR[$1]}
  if [ -d "$SRC/$dir" ]; then return; fi
  # The same version the host tools have, so moc/rcc/qmlcachegen match.
  local ver
  ver=$(apt-cache showsrc "$pkg" | awk '/^Version:/{print $2}' | grep "^$QT_VERSION" | head -1)
  log "fetch $pkg=$ver"
  if [ -z "$ver" ] || ! (cd "$SRC" && apt-get source -qq "$pkg=$ver"); then
    echo "The Debian archive did not serve the source of $pkg $QT_VERSION (apt-get source failed)." >&2
    echo "It must come from a deb-src entry of Debian 12; see scripts/windows/install-deps.sh." >&2
    exit 1
  fi
  [ -d "$SRC/$dir" ] || { echo "expected $SRC/$dir after apt-get source" >&2; exit 1; }
}

configure_qtbase() {
  local b=$1 s=$2
  # configure is Qt's own front end to CMake; -xplatform/-device-option pick
  # qmake's target platform for users of the result, the toolchain file the
  # compilers.
  (cd "$b" && "$s/configure" \
    -prefix "$PREFIX" \
    -xplatform win32-g++ \
    -device-option CROSS_COMPILE=x86_64-w64-mingw32- \
    -qt-host-path /usr \
    -release -optimize-size -strip \
    -shared \
    -nomake examples -nomake tests \
    -qt-zlib -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre \
    -no-icu -no-fontconfig -no-dbus -no-openssl -no-opengl \
    -no-feature-sql -no-feature-network \
    -no-feature-tabletevent \
    -no-feature-widgets -no-feature-printsupport \
    -no-feature-concurrent -no-feature-xml \
    -no-feature-testlib_selfcover \
    -no-feature-vulkan \
    -no-feature-direct2d \
    -- \
    -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" \
    -DKAVRELIN_WIN_PREFIX="$PREFIX" \
    -DQT_HOST_PATH_CMAKE_DIR="$HOST_CMAKE_DIR" \
    -DQT_FEATURE_accessibility=ON)
}

configure_module() {
  local m=$1 b=$2 s=$3
  shift 3
  cmake -G Ninja -S "$s" -B "$b" \
    -DCMAKE_TOOLCHAIN_FILE="$PREFIX/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$TOOLCHAIN" \
    -DKAVRELIN_WIN_PREFIX="$PREFIX" \
    -DCMAKE_INSTALL_PREFIX="$PREFIX" \
    -DCMAKE_BUILD_TYPE=Release \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
    "$@"
}

# Extra CMake options per add-on module: only what the app imports.
DECLARATIVE_OPTS=(
  -DFEATURE_qml_network=OFF
  -DFEATURE_qml_debug=OFF
  -DFEATURE_qml_profiler=OFF
  -DFEATURE_qml_preview=OFF
  -DFEATURE_qml_xml_http_request=OFF
  -DFEATURE_quick_particles=OFF
  -DFEATURE_quickcontrols2_fusion=OFF
  -DFEATURE_quickcontrols2_imagine=OFF
  -DFEATURE_quickcontrols2_universal=OFF
  -DFEATURE_quickcontrols2_windows=OFF
  -DFEATURE_quickcontrols2_macos=OFF
  -DFEATURE_quickcontrols2_ios=OFF
)

build_module() {
  local m=$1
  local pkg=${MODULE_PKG[$m]}
  local s="$SRC/${PKG_DIR[$pkg]}" b="$BUILD/$m"
  if [ -f "$STAMPS/$m.done" ]; then
    log "skip $m (installed $(cat "$STAMPS/$m.done"))"
    return
  fi
  fetch "$pkg"
  mkdir -p "$b"
  if [ ! -f "$b/build.ninja" ]; then
    log "configure $m"
    case $m in
      qtbase) configure_qtbase "$b" "$s" ;;
      qtdeclarative) configure_module "$m" "$b" "$s" "${DECLARATIVE_OPTS[@]}" ;;
      *) configure_module "$m" "$b" "$s" ;;
    esac
  fi
  log "build $m: $(ninja -C "$b" -n 2>/dev/null | grep -c '^\[' || true) steps left"
  # QtCore and QtTest first: the data-layer tests run under Wine with them
  # alone, long before the rest of the module is built.
  if [ "$m" = qtbase ]; then
    ninja -C "$b" -j"$JOBS" Core Test
    log "qtbase: Core and Test built"
  fi
  ninja -C "$b" -j"$JOBS"
  log "install $m"
  cmake --install "$b" >/dev/null
  date -u '+%F %T' > "$STAMPS/$m.done"
  log "done $m"
}

report_times() {
  # CPU seconds of this run's finished children (compilers, cmake, ninja),
  # from the kernel's account of this shell: user and system.
  local hz
  hz=$(getconf CLK_TCK)
  log "cpu: $(awk -v hz="$hz" '{ printf "user %.0f s, system %.0f s", $16 / hz, $17 / hz }' /proc/$$/stat)"
}
trap 'rc=$?; report_times; log "stop (status $rc)"' EXIT

log "start (pid $$, prefix $PREFIX)"
if [ "${1:-}" = fetch ]; then
  for p in "${!PKG_DIR[@]}"; do fetch "$p"; done
  exit 0
fi
for m in "${MODULES[@]}"; do
  if [ "$m" = qtshadertools ] && [ "${KAVRELIN_SKIP_SHADERTOOLS:-0}" = 1 ]; then continue; fi
  build_module "$m"
done
log "all modules installed in $PREFIX"
