#!/usr/bin/env bash
# CPU used by the game while it waits for a click (the dealer choice waits for
# the pack to be clicked): utime + stime from /proc over a 10 s window.
# usage: bench/idle_cpu.sh [path/to/rovagnolo]   (default build/rovagnolo)
set -euo pipefail
prog=${1:-build/rovagnolo}
tmp=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$tmp"' EXIT
export HOME=$tmp XDG_DATA_HOME=$tmp/data XDG_CONFIG_HOME=$tmp/config XDG_RUNTIME_DIR=$tmp/run
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$prog" >"$tmp/out" 2>&1 &
pid=$!
sleep 3  # start-up, then the dealer choice waits for a click
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
hz=$(getconf CLK_TCK)
t0=$(ticks); s0=$(date +%s.%N)
sleep 10
t1=$(ticks); s1=$(date +%s.%N)
awk -v a="$t0" -v b="$t1" -v s="$s0" -v e="$s1" -v hz="$hz" \
  'BEGIN { printf "CPU while waiting: %.2f %% of one core over %.1f s\n", 100 * (b - a) / hz / (e - s), e - s }'
