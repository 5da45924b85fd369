#!/usr/bin/env bash
# `make windows-check`: the Windows zip proven under Wine, as a learner uses it.
#   1. The C++ tests that need no window, cross-built, run under Wine (ctest).
#   2. The zip is unpacked into a fresh folder and started with wine64 on a
#      virtual X server, in a fresh Wine prefix, with Qt Quick's software
#      renderer (Wine's Direct3D needs a GPU that Xvfb does not have).
#   3. A window titled "Kavrelin Trainer" must appear; a level quiz is played
#      to its result by keys alone, and the count it shows ("x von n") must
#      be the number of questions answered and what the progress file holds;
#      the Aleph puzzle is solved by keys; after a restart the Lernstand
#      shows the run, read from the progress file in the prefix's
#      AppData\Roaming\kavrelin-trainer.
#   4. Screenshots of the welcome page, the quiz, the puzzle and the
#      Lernstand go to build-windows/check/ (look at them).
#
#   bash scripts/windows/check.sh                   the zip under Wine
#   bash scripts/windows/check.sh --native PROGRAM  the same walk against a
#        Linux build (checks the walk itself where no Windows build exists)
set -euo pipefail

HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
. "$HERE/paths.sh"
WIN_BUILD="${WIN_BUILD:-$REPO/build-windows}"
OUT="${KAVRELIN_CHECK_OUT:-$WIN_BUILD/check}"
MODE=wine
if [ "${1:-}" = --native ]; then
  MODE=native
  NATIVE_PROGRAM=$(realpath "$2")
fi

failures=0
say() { echo "[windows-check $(date -u +%T)] $*"; }
fail() { say "FAIL: $*"; failures=$((failures + 1)); }

# Debian's wine64 package runs 64-bit programs through the `wine` launcher.
WINE="${WINE:-$(command -v wine64 || command -v wine || true)}"
[ "$MODE" = native ] || [ -n "$WINE" ] || { echo "wine is missing: bash scripts/windows/install-deps.sh" >&2; exit 1; }
for tool in Xvfb xdotool import python3; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: bash scripts/windows/install-deps.sh" >&2; exit 1; }
done

work=$(mktemp -d /tmp/kavrelin-windows-check.XXXXXX)
rm -rf "$OUT"
mkdir -p "$OUT"
app_pid=""
xvfb_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  if [ "$MODE" = wine ]; then WINEPREFIX="$work/prefix" wineserver -k 2>/dev/null || true; fi
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT INT TERM

# --- 1. the window-free tests under Wine -------------------------------------
if [ "$MODE" = wine ]; then
  export WINEPREFIX="$work/prefix" WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  say "fresh Wine prefix"
  wineboot -i >/dev/null 2>&1
  say "unit tests under Wine"
  if (cd "$WIN_BUILD" && ctest --output-on-failure -j2 > "$OUT/unit-tests.log" 2>&1); then
    say "$(grep -E 'tests passed|tests failed' "$OUT/unit-tests.log")"
  else
    cat "$OUT/unit-tests.log"
    fail "unit tests under Wine"
  fi
  zip=$(ls -t "$WIN_BUILD"/dist/KavrelinTrainer-*-win64.zip 2>/dev/null | head -1 || true)
  [ -n "$zip" ] || { echo "no zip in $WIN_BUILD/dist: run make windows" >&2; exit 1; }
  say "unpack $(basename "$zip")"
  (cd "$work" && unzip -q "$zip")
  program=$(ls "$work"/KavrelinTrainer-*-win64/kavrelin-trainer.exe)
  progress_dir=$(ls -d "$WINEPREFIX"/drive_c/users/*/AppData/Roaming | head -1)/kavrelin-trainer
else
  program=$NATIVE_PROGRAM
  export XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache"
  progress_dir="$XDG_DATA_HOME/kavrelin-trainer"
fi
progress_db="$progress_dir/progress.sqlite"

# --- 2. a virtual screen -----------------------------------------------------
display=:$((50 + RANDOM % 200))
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=$display
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

start_program() {
  local log=$1
  if [ "$MODE" = wine ]; then
    QT_FORCE_STDERR_LOGGING=1 QT_QUICK_BACKEND=software QT_OPENGL=software "$WINE" "$program" > "$log" 2>&1 &
  else
    QT_QUICK_BACKEND=software QT_QPA_PLATFORM=xcb "$program" > "$log" 2>&1 &
  fi
  app_pid=$!
  window=""
  for _ in $(seq 600); do
    window=$(xdotool search --onlyvisible --name '^Kavrelin Trainer$' 2>/dev/null | head -1 || true)
    [ -n "$window" ] && break
    sleep 0.2
  done
  if [ -z "$window" ]; then
    cat "$log" >&2
    fail "no window titled \"Kavrelin Trainer\" appeared"
    exit 1
  fi
  say "window \"Kavrelin Trainer\" is there ($window)"
  xdotool windowfocus "$window" 2>/dev/null || true
  sleep 3
}

stop_program() {
  kill "$app_pid" 2>/dev/null || true
  wait "$app_pid" 2>/dev/null || true
  if [ "$MODE" = wine ]; then wineserver -w 2>/dev/null || true; fi
  app_pid=""
}

keys() { xdotool key --delay 120 "$@"; sleep 0.6; }
tabs() { local n=$1; shift; for _ in $(seq "$n"); do xdotool key Tab; sleep 0.08; done; [ $# -eq 0 ] || keys "$@"; }
shot() { import -window root "$OUT/$1.png"; say "screenshot $1.png"; }
query() { python3 -c 'import sqlite3,sys; c=sqlite3.connect("file:"+sys.argv[1]+"?mode=ro",uri=True); print("|".join(str(v) for v in c.execute(sys.argv[2]).fetchone() or ()))' "$progress_db" "$1" 2>/dev/null || true; }

# The key paths, in the order the program's focus chain takes them.
source "$HERE/check-keys.sh"

# --- 3. the walk ----------------------------------------------------------------
start_program "$OUT/first-run.log"
shot 01-welcome

say "level quiz by keys"
to_level1_quiz
answered=0
while [ $answered -lt 60 ]; do
  keys 1 Return
  answered=$((answered + 1))
  grep -q '^Richtige Antworten:' "$OUT/first-run.log" 2>/dev/null && break
  grep -aq 'Richtige Antworten:' "$OUT/first-run.log" 2>/dev/null && break
done
sleep 1
shot 02-quiz-result
result=$(grep -a -A1 'Richtige Antworten:' "$OUT/first-run.log" | tail -1 | tr -d '\r' || true)
row=$(query "SELECT score, count FROM quizzes ORDER BY id DESC LIMIT 1")
rights=$(query "SELECT count(*) FROM answers WHERE is_right = 1")
say "quiz: $answered answers, result \"$result\", progress file: $row, right answers stored: $rights"
score=${result%% von *}; count=${result##* von }
if [ -z "$result" ] || [ "$count" != "$answered" ]; then fail "quiz result \"$result\" after $answered answers"; fi
if [ "$row" != "$score|$count" ]; then fail "progress file holds \"$row\", the screen said $score von $count"; fi
if [ "$rights" != "$score" ]; then fail "$rights right answers stored, the screen said $score"; fi
back_to_overview_from_quiz

say "Aleph puzzle by keys"
to_aleph_puzzle
solve_puzzle
sleep 1
shot 03-puzzle
keys Return
puzzle=$(query "SELECT letter, wrong_drops FROM puzzles ORDER BY id DESC LIMIT 1")
[ -n "$puzzle" ] || fail "the solved puzzle is not in the progress file"
say "puzzle stored: $puzzle"
stop_program

say "restart: the Lernstand"
start_program "$OUT/second-run.log"
to_lernstand
shot 04-lernstand
stop_program
[ -f "$progress_db" ] || fail "no progress file at $progress_db"

say "screenshots in $OUT"
if [ $failures -ne 0 ]; then
  say "$failures failure(s)"
  exit 1
fi
say "all checks passed"
