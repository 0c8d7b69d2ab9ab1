#!/usr/bin/env bash
# Start-up to the first painted table frame, against an empty Qt main window
# measured in the same run. Both programs end at their first paint: the game
# does so only when ROV_EXIT_AFTER_FIRST_PAINT is set (a switch kept for this
# script alone). The two are started in turn, pair after pair, so that a busy
# machine slows both alike; hyperfine then gives its own summary of the whole
# runs, exit included.
# Needs a release build with the benchmarks.
# usage: bench/startup.sh [build folder]   (default build-release; RUNS=pairs, default 40)
set -euo pipefail
build=${1:-build-release}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export HOME=$tmp XDG_DATA_HOME=$tmp/data XDG_CONFIG_HOME=$tmp/config XDG_RUNTIME_DIR=$tmp/run
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} ROV_EXIT_AFTER_FIRST_PAINT=1
python3 - "$build/empty_window_bench" "$build/rovagnolo" "${RUNS:-40}" <<'PY'
import statistics, subprocess, sys, time
empty, table, runs = sys.argv[1], sys.argv[2], int(sys.argv[3])
# From the launch to the first paint, by the wall clock the programs print
# (their exit afterwards is no part of the start-up).
def once(program):
    start = time.time_ns() // 1000
    out = subprocess.run([program], capture_output=True, text=True, check=True).stdout
    words = out.split()
    if words[:2] != ["first", "paint"]:
        sys.exit(f"{program} did not report its first paint")
    return (int(words[2]) - start) / 1e6
for _ in range(3):  # warm the file cache
    once(empty), once(table)
pairs = [(once(empty), once(table)) for _ in range(runs)]
e = statistics.median(p[0] for p in pairs)
t = statistics.median(p[1] for p in pairs)
r = statistics.median(p[1] / p[0] for p in pairs)
print(f"{runs} pairs, median from start to first paint: empty window {e * 1000:.1f} ms, "
      f"table {t * 1000:.1f} ms; median ratio {r:.2f}")
PY
if command -v hyperfine >/dev/null; then
  hyperfine -N --warmup 3 --runs "${RUNS:-40}" -n "empty Qt window" "$build/empty_window_bench" \
    -n "Rovagnolo table" "$build/rovagnolo" | tail -3
fi
