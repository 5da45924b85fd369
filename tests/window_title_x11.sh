#!/bin/sh
# Starts the real program on a virtual X server and reads the title the
# window manager gets (_NET_WM_NAME), which Qt may extend beyond
# QWindow::title(). Also checks that the window leads to its desktop entry,
# whose Name is the task list's title and must differ from the window title.
# Usage: window_title_x11.sh <kavrelin-trainer> <desktop file>
set -eu

if [ $# -ne 2 ]; then
    echo "usage: $0 <kavrelin-trainer> <desktop file>" >&2
    exit 2
fi
program=$1
desktop=$2
expected="Kavrelin Trainer"

if [ -z "${KAVRELIN_IN_XVFB:-}" ]; then
    for tool in xvfb-run xprop xwininfo; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "$tool is missing (scripts/install-deps.sh installs it)" >&2
            exit 1
        fi
    done
    KAVRELIN_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$@"
fi

scratch=$(mktemp -d)
QT_QPA_PLATFORM=xcb "$program" >"$scratch/log" 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; rm -rf "$scratch"' EXIT INT TERM

# The program's own mapped top-level window, once it has a title.
window=""
title=""
tries=0
while [ -z "$title" ]; do
    if ! kill -0 "$pid" 2>/dev/null; then
        cat "$scratch/log" >&2
        echo "the program ended before showing its window" >&2
        exit 1
    fi
    tries=$((tries + 1))
    if [ "$tries" -gt 600 ]; then
        cat "$scratch/log" >&2
        echo "no titled window of the program appeared" >&2
        exit 1
    fi
    sleep 0.1
    for id in $(xwininfo -root -children | awk '$1 ~ /^0x/ { print $1 }'); do
        xprop -id "$id" WM_CLASS 2>/dev/null | grep -q '"kavrelin-trainer"' || continue
        xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable' || continue
        line=$(xprop -id "$id" -notype _NET_WM_NAME 2>/dev/null || true)
        case "$line" in
        "_NET_WM_NAME = "*)
            window=$id
            title=$line
            ;;
        esac
    done
done

status=0
if [ "$title" != "_NET_WM_NAME = \"$expected\"" ]; then
    echo "window manager sees: $title" >&2
    echo "expected:            _NET_WM_NAME = \"$expected\"" >&2
    status=1
fi

# Task lists on X11 find the desktop entry through the window's class.
wmclass=$(sed -n 's/^StartupWMClass=//p' "$desktop")
if [ -z "$wmclass" ] || ! xprop -id "$window" WM_CLASS | grep -q "\"$wmclass\""; then
    echo "window class $(xprop -id "$window" WM_CLASS) does not lead to the desktop entry ($wmclass)" >&2
    status=1
fi
name=$(sed -n 's/^Name=//p' "$desktop")
if [ -z "$name" ] || [ "$name" = "$expected" ]; then
    echo "the desktop entry's Name must be a task-list title apart from the window title, is: $name" >&2
    status=1
fi

[ "$status" -eq 0 ] && echo "window title: $expected; task list: $name"
exit "$status"
