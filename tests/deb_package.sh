#!/bin/sh
# Packs the build with `cpack -G DEB` and checks the package as Debian's
# archive would: lintian fails the test on any error or warning that
# packaging/linux/lintian-overrides does not justify. Also checks what
# lintian cannot know: the newest changelog entry names the package's
# version, and every link in the package leads to a file of the package.
# Usage: deb_package.sh <build dir> <scratch dir>
set -eu

if [ $# -ne 2 ]; then
    echo "usage: $0 <build dir> <scratch dir>" >&2
    exit 2
fi
build=$1
scratch=$2
for tool in cpack lintian dpkg-deb; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "$tool is missing (scripts/install-deps.sh installs it)" >&2
        exit 1
    fi
done

rm -rf "$scratch"
mkdir -p "$scratch"
if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch" >"$scratch/cpack.log" 2>&1; then
    cat "$scratch/cpack.log" >&2
    exit 1
fi
deb=$(ls "$scratch"/*.deb)
echo "package: $deb"

status=0
version=$(dpkg-deb -f "$deb" Version)
package=$(dpkg-deb -f "$deb" Package)
top=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO "./usr/share/doc/$package/changelog.Debian.gz" | gzip -dc | head -n 1)
case "$top" in
"$package ($version) "*) ;;
*)
    echo "the changelog's newest entry is \"$top\", the package is $package $version" >&2
    status=1
    ;;
esac

root="$scratch/root"
dpkg-deb -x "$deb" "$root"
root=$(cd "$root" && pwd -P)
find "$root" -type l >"$scratch/links"
while IFS= read -r link; do
    target=$(readlink -f "$link" || true)
    case "$target" in
    "$root"/*) [ -e "$target" ] && continue ;;
    esac
    echo "${link#"$root"} -> $(readlink "$link") leads nowhere in the package" >&2
    status=1
done <"$scratch/links"

# Info tags are shown for reading; errors and warnings fail.
if ! lintian --display-info --fail-on error,warning "$deb"; then
    echo "lintian rejects the package" >&2
    status=1
fi
[ "$status" -eq 0 ] && echo "lintian accepts $package $version"
exit "$status"
