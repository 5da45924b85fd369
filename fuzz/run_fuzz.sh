#!/usr/bin/env bash
# Builds fuzz_open_db with clang and feeds it for a bounded time, starting
# from the shipped database. Ends with one line: executions, crashes, hangs.
# Usage: fuzz/run_fuzz.sh <shipped KavrelinTrainerDB.db> [build dir] [seconds]
set -euo pipefail
seed_db=$1
out=${2:-build-fuzz}
seconds=${3:-60}

cmake -S "$(dirname "$0")" -B "$out" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$out" -j2
mkdir -p "$out/corpus" "$out/seeds" "$out/findings"
cp "$seed_db" "$out/seeds/"

# Fork mode keeps going after a finding and counts it; each finding is kept in findings/.
"$out/fuzz_open_db" -fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 -timeout=10 \
    -max_total_time="$seconds" -artifact_prefix="$out/findings/" "$out/corpus" "$out/seeds" >"$out/fuzz.log" 2>&1 || true

last=$(grep -E '^#[0-9]+: cov:' "$out/fuzz.log" | tail -1)
if [ -z "$last" ]; then
    tail -20 "$out/fuzz.log"
    echo "fuzz: no progress line; see $out/fuzz.log" >&2
    exit 1
fi
executions=$(sed -E 's/^#([0-9]+):.*/\1/' <<<"$last")
read -r ooms timeouts crashes < <(sed -E 's|.*oom/timeout/crash: ([0-9]+)/([0-9]+)/([0-9]+).*|\1 \2 \3|' <<<"$last")
echo "$last"
echo "fuzz: ${seconds} s, ${executions} executions, ${crashes} crashes, ${timeouts} hangs, ${ooms} out-of-memory (log: $out/fuzz.log, findings: $out/findings/)"
[ "$crashes" -eq 0 ] && [ "$timeouts" -eq 0 ] && [ "$ooms" -eq 0 ]
