#!/usr/bin/env bash
# Exits 0 when the Qt for Windows and the app's libraries are all built in
# the cache (each part leaves a stamp when installed), else 1. Never builds.
. "$(dirname "${BASH_SOURCE[0]}")/paths.sh"
for part in qtbase qtdeclarative qtsvg sqlite sqlitecpp qcoro; do
  [ -f "$STAMPS/$part.done" ] || exit 1
done
command -v wine64 >/dev/null && command -v x86_64-w64-mingw32-g++-posix >/dev/null
