#!/usr/bin/env bash
# The package on a fresh Debian 12, as a new user gets it: debootstrap a
# minimal bookworm into a folder of its own, `apt-get install ./<package>.deb`
# there, start `kavrelin-trainer` from the PATH offscreen as an ordinary user
# until Qt Quick has rendered its first frame, stop it, purge the package.
# Slow and downloads some 370 packages, so `make deb-check` runs it, not
# `make test`. Needs root (debootstrap, chroot, mount).
# Usage: deb-check.sh <build dir> [<work dir>]
set -euo pipefail

if [ $# -lt 1 ] || [ $# -gt 2 ]; then
    echo "usage: $0 <build dir> [<work dir>]" >&2
    exit 2
fi
build=$(realpath "$1")
work=$(realpath -m "${2:-$build/deb-check}")
mirror=${DEBIAN_MIRROR:-http://deb.debian.org/debian}
# Downloaded packages are kept between runs; the system itself is always new.
cache=${XDG_CACHE_HOME:-$HOME/.cache}/kavrelin/deb-check
root=$work/root

if [ "$(id -u)" -ne 0 ]; then
    echo "deb-check needs root (debootstrap, chroot, mount)" >&2
    exit 1
fi
for tool in debootstrap cpack chroot mountpoint; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "$tool is missing (scripts/install-deps.sh installs it)" >&2
        exit 1
    fi
done

mounts=(proc dev/pts dev var/cache/apt/archives)
unmount_all() {
    local m
    for m in "${mounts[@]}"; do
        if mountpoint -q "$root/$m" 2>/dev/null; then umount -l "$root/$m"; fi
    done
}
program_pid=""
finish() {
    if [ -n "$program_pid" ]; then kill -KILL "$program_pid" 2>/dev/null || true; fi
    unmount_all
}
trap finish EXIT

step() { printf '\n== %s\n' "$*"; }
in_root() { chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin \
    DEBIAN_FRONTEND=noninteractive LANG=C.UTF-8 "$@"; }

# A run stopped half-way may have left its mounts behind; rm never crosses one.
unmount_all
rm -rf --one-file-system "$work"
mkdir -p "$work/deb" "$cache/debootstrap" "$cache/apt/partial"

step "package"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/deb" >"$work/cpack.log" 2>&1 \
    || { cat "$work/cpack.log" >&2; exit 1; }
deb=$(ls "$work"/deb/*.deb)
package=$(dpkg-deb -f "$deb" Package)
echo "$(basename "$deb"), $(du -k "$deb" | cut -f1) KiB"

step "debootstrap bookworm (minbase) into $root"
debootstrap --variant=minbase --cache-dir="$cache/debootstrap" bookworm "$root" "$mirror" \
    >"$work/debootstrap.log" 2>&1 || { tail -n 30 "$work/debootstrap.log" >&2; exit 1; }
echo "$(in_root dpkg-query -W -f='${Package}\n' | wc -l) packages in the fresh system"

mount -t proc proc "$root/proc"
mount --bind /dev "$root/dev"
mount --bind /dev/pts "$root/dev/pts"
mount --bind "$cache/apt" "$root/var/cache/apt/archives"

step "apt-get install ./$(basename "$deb")"
cp "$deb" "$root/tmp/"
in_root apt-get update -qq
in_root apt-get install -y "./tmp/$(basename "$deb")" >"$work/apt-install.log" 2>&1 \
    || { tail -n 40 "$work/apt-install.log" >&2; exit 1; }
grep -E '^[0-9]+ upgraded, [0-9]+ newly installed' "$work/apt-install.log"
in_root dpkg-query -W -f='${Package} ${Version} ${Status}\n' "$package"
echo "on the PATH: $(in_root sh -c "command -v $package")"
in_root sh -c "LD_TRACE_LOADED_OBJECTS=1 $package" | grep 'libsqlite3'

status=0
# Where the program looks: the assets folder below its own folder, a link into /usr/share.
db=/usr/lib/$package/data/kavrelin/assets/KavrelinTrainerDB.db
echo "assets folder: /usr/lib/$package/data/kavrelin/assets -> $(readlink "$root/usr/lib/$package/data/kavrelin/assets")"
if ! cmp "$build/data/kavrelin/assets/KavrelinTrainerDB.db" "$root$db"; then
    echo "the installed database differs from the built one" >&2
    status=1
fi

step "start as an ordinary user, offscreen, until the first frame"
in_root useradd --create-home learner
log=$work/program.log
# The program's own frame loop reports each frame at this category's debug level.
chroot "$root" /usr/bin/setpriv --reuid=learner --regid=learner --init-groups \
    /usr/bin/env -i PATH=/usr/bin:/bin HOME=/home/learner LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen \
    QT_LOGGING_RULES="qt.scenegraph.time.renderloop.debug=true" \
    "$package" >"$log" 2>&1 &
program_pid=$!
for _ in $(seq 1 600); do
    grep -q 'Frame rendered' "$log" && break
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
done
if grep -q 'Frame rendered' "$log" && kill -0 "$program_pid" 2>/dev/null; then
    echo "first frame: $(grep -m 1 'Frame rendered' "$log")"
    kill -TERM "$program_pid"
    wait "$program_pid" || true
    echo "stopped after the first frame; the program was still running"
else
    echo "no frame within 60 s, or the program ended:" >&2
    status=1
fi
program_pid=""
for sign in "qrc:/" "QQmlApplicationEngine failed" "SQLite library loaded from" "ERROR"; do
    if grep -qF "$sign" "$log"; then
        echo "the start reported '$sign'" >&2
        status=1
    fi
done
echo "--- the program's output, frame lines left out:"
grep -v 'Frame rendered' "$log" || true
if ! cmp -s "$build/data/kavrelin/assets/KavrelinTrainerDB.db" "$root$db"; then
    echo "the run changed the installed database" >&2
    status=1
fi

step "apt-get purge $package"
in_root apt-get purge -y "$package" >"$work/apt-purge.log" 2>&1 \
    || { tail -n 20 "$work/apt-purge.log" >&2; exit 1; }
for dir in "/usr/lib/$package" "/usr/share/$package" "/usr/share/doc/$package" "/usr/bin/$package"; do
    if [ -e "$root$dir" ] || [ -L "$root$dir" ]; then
        echo "left behind after purge: $dir" >&2
        status=1
    fi
done

if [ "$status" -eq 0 ]; then
    step "deb-check passed in ${SECONDS} s: $(basename "$deb") installs, starts and goes on a fresh Debian 12"
else
    step "deb-check FAILED"
fi
exit "$status"
