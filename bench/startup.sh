#!/usr/bin/env bash
# Start-up to the first painted table frame, against an empty Qt main window
# measured in the same run. Both programs end at their first paint: the game
# does so only when ROV_EXIT_AFTER_FIRST_PAINT is set (a switch kept for this
# script alone). Needs a release build with the benchmarks and hyperfine.
# usage: bench/startup.sh [build folder]   (default build-release)
set -euo pipefail
build=${1:-build-release}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export HOME=$tmp XDG_DATA_HOME=$tmp/data XDG_CONFIG_HOME=$tmp/config XDG_RUNTIME_DIR=$tmp/run
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} ROV_EXIT_AFTER_FIRST_PAINT=1
hyperfine -N --warmup 3 --runs "${RUNS:-30}" --export-json "$tmp/times.json" \
  -n "empty Qt window" "$build/empty_window_bench" \
  -n "Rovagnolo table" "$build/rovagnolo"
python3 - "$tmp/times.json" <<'PY'
import json, sys
r = {x["command"]: x for x in json.load(open(sys.argv[1]))["results"]}
e, t = r["empty Qt window"]["median"], r["Rovagnolo table"]["median"]
print(f"median to first paint: empty window {e * 1000:.1f} ms, table {t * 1000:.1f} ms, ratio {t / e:.2f}")
PY
