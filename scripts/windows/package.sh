#!/usr/bin/env bash
# Lays out the Windows program from a cross build and zips it:
#   bash scripts/windows/package.sh <build-windows dir> <version>
# -> <build dir>/dist/KavrelinTrainer-<version>-win64.zip holding
#   kavrelin-trainer.exe, the Qt and mingw runtime DLLs it loads,
#   plugins/ (platform, image formats), qml/ (the QML modules it imports),
#   data/kavrelin/assets/ (the content database and the two PDFs, used in
#   place by the program), licenses/, qt.conf.
# Only what the program reaches is copied: DLLs by following the import
# tables from the .exe and every plugin, QML modules by qmlimportscanner.
set -euo pipefail

HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
. "$HERE/paths.sh"
BUILD=$(cd "$1" && pwd)
VERSION=$2
OBJDUMP=x86_64-w64-mingw32-objdump
SCANNER=/usr/lib/qt6/libexec/qmlimportscanner
NAME="KavrelinTrainer-$VERSION-win64"
DIST="$BUILD/dist"
STAGE="$DIST/$NAME"
# Where the DLLs a program may import are found; anything not found here is
# part of Windows itself (KERNEL32.dll, USER32.dll, d3d11.dll, ...).
DLL_DIRS=(
  "$PREFIX/bin"
  "$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")"
  "$(dirname "$(x86_64-w64-mingw32-gcc-posix -print-file-name=libwinpthread-1.dll)")"
  /usr/x86_64-w64-mingw32/lib
)

rm -rf "$STAGE" "$DIST/$NAME.zip"
mkdir -p "$STAGE"

cp "$BUILD/kavrelin-trainer.exe" "$STAGE/"

# Qt's plugins: the Windows platform, the image formats of the shipped
# pictures (JPEG; PNG is built in) and of the QML icons (SVG).
mkdir -p "$STAGE/plugins/platforms" "$STAGE/plugins/imageformats"
cp "$PREFIX/plugins/platforms/qwindows.dll" "$STAGE/plugins/platforms/"
cp "$PREFIX/plugins/imageformats/qjpeg.dll" "$PREFIX/plugins/imageformats/qsvg.dll" "$STAGE/plugins/imageformats/"

# QML modules the app's QML imports, and the modules those import.
"$SCANNER" -rootPath "$REPO/qml" -importPath "$PREFIX/qml" > "$BUILD/qml-imports.json"
python3 - "$BUILD/qml-imports.json" "$PREFIX/qml" "$STAGE/qml" <<'PY'
import json, os, shutil, sys
imports, qml_root, target = sys.argv[1], os.path.realpath(sys.argv[2]), sys.argv[3]
copied = set()
for entry in json.load(open(imports)):
    path = entry.get("path")
    if entry.get("type") != "module" or not path:
        continue
    path = os.path.realpath(path)
    if not path.startswith(qml_root + os.sep) or path in copied:
        continue
    copied.add(path)
    dest = os.path.join(target, os.path.relpath(path, qml_root))
    os.makedirs(dest, exist_ok=True)
    # A module folder's own files; sub-folders are modules of their own and
    # come only when imported. Type descriptions are for tools, not the run.
    for name in os.listdir(path):
        source = os.path.join(path, name)
        if os.path.isfile(source) and not name.endswith((".qmltypes", ".metainfo")):
            shutil.copy2(source, dest)
print(f"{len(copied)} QML modules")
PY

# Follows the import tables until every DLL that can be found is there.
resolve() {
  local changed=1
  while [ $changed -eq 1 ]; do
    changed=0
    while IFS= read -r dll; do
      [ -e "$STAGE/$dll" ] && continue
      for dir in "${DLL_DIRS[@]}"; do
        if [ -f "$dir/$dll" ]; then
          cp "$dir/$dll" "$STAGE/"
          changed=1
          break
        fi
      done
    done < <(find "$STAGE" -iname '*.exe' -o -iname '*.dll' | while read -r f; do
               $OBJDUMP -p "$f" | sed -n 's/^\s*DLL Name: //p'; done | sort -u)
  done
}
resolve

# The program finds its plugins and QML modules beside itself.
cat > "$STAGE/qt.conf" <<'CONF'
[Paths]
Prefix = .
Plugins = plugins
QmlImports = qml
CONF

# Shipped content, used in place (the desktop asset folder).
mkdir -p "$STAGE/data/kavrelin/assets"
cp "$BUILD/data/kavrelin/assets/KavrelinTrainerDB.db" "$STAGE/data/kavrelin/assets/"
for doc in Kavrelin-Lernsoftware-Anleitung.pdf Kavrelin-Lernsoftware-Uebersichtstabelle.pdf; do
  cp "$REPO/assets/$doc" "$STAGE/data/kavrelin/assets/"
done

# The fonts are inside the program's resources; their licences and Qt's go
# beside it.
mkdir -p "$STAGE/licenses"
cp "$REPO/assets/fonts/OFL-Ezra.txt" "$REPO/assets/fonts/OFL-CabinSketch.txt" "$STAGE/licenses/"
qt_license=$(ls "$CACHE"/src/qt6-base-*/LICENSES/LGPL-3.0-only.txt 2>/dev/null | head -1 || true)
[ -n "$qt_license" ] && cp "$qt_license" "$STAGE/licenses/Qt-LGPL-3.0-only.txt"

(cd "$DIST" && zip -q -r -X "$NAME.zip" "$NAME")
files=$(find "$STAGE" -type f | wc -l)
size=$(du -k "$DIST/$NAME.zip" | cut -f1)
echo "$DIST/$NAME.zip: $files files, ${size} KiB"
