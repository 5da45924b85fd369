#!/usr/bin/env bash
# Compares two runs of `make screenshots` file by file:
#   bash scripts/compare-screenshots.sh <before dir> <after dir>
# Lists every screen that is missing on one side or differs, with the number
# of differing pixels where ImageMagick's `compare` is at hand; exits 1 when
# anything differs, 0 when every PNG is byte-identical.
set -uo pipefail
before=${1:?before dir}
after=${2:?after dir}
status=0
same=0
for file in "$after"/*.png; do
  [ -e "$file" ] || continue
  name=$(basename "$file")
  [ -e "$before/$name" ] || { echo "new      $name"; status=1; }
done
for file in "$before"/*.png; do
  [ -e "$file" ] || continue
  name=$(basename "$file")
  if [ ! -e "$after/$name" ]; then echo "missing  $name"; status=1; continue; fi
  if cmp -s "$file" "$after/$name"; then same=$((same + 1)); continue; fi
  pixels=""
  if command -v compare >/dev/null; then
    pixels=" ($(compare -metric AE "$file" "$after/$name" null: 2>&1) pixels)"
  fi
  echo "differs  $name$pixels"
  status=1
done
echo "$same byte-identical"
exit $status
