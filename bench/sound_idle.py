#!/usr/bin/env python3
"""CPU and memory of the waiting game with a sound server, beside an empty Qt window.

The game runs in a real window under Xvfb with a PulseAudio server of this script's own
(a null sink), as a user runs it, and waits for the cut. Measured over 10 s each: the
server alone first, then the
music on (the sequence from piece 1, as at every start), then the music set to "None"
from the "&Music" menu; the game, the sound server and an empty Qt window (in the same
X server) each in % of one core, and the game's peak memory with the music rendered.
Everything it starts it ends by its process id.

usage: bench/sound_idle.py PROGRAM EMPTY_WINDOW_PROGRAM
"""

import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))

import sound_server  # noqa: E402
from sound_server import SoundServer  # noqa: E402
from table_player import Player  # noqa: E402
from table_session import Session, tools_missing, wait_for  # noqa: E402

SECONDS = 10
HZ = os.sysconf("SC_CLK_TCK")


def ticks(pid):
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime + stime


def measure(pids):
    before = [ticks(p) for p in pids]
    start = time.monotonic()
    time.sleep(SECONDS)
    elapsed = time.monotonic() - start
    return [100 * (ticks(p) - b) / HZ / elapsed for p, b in zip(pids, before)]


def peak_mib(pid):
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024
    return float("nan")


def main(program, empty_program):
    missing = tools_missing() + sound_server.tools_missing()
    if missing:
        print("skipped: not installed: " + ", ".join(missing))
        return 0
    server = SoundServer()
    if not server.start():
        print("skipped: pulseaudio could not start")
        server.stop()
        return 0
    alone, = measure([server.proc.pid])
    print("the sound server alone (its null sink keeps a clock): %.2f %% of one core" % alone)
    os.environ["PULSE_SERVER"] = server.env["PULSE_SERVER"]
    s = Session(program)
    empty = None
    try:
        empty = subprocess.Popen([empty_program, "--stay"], env=s.env, stdout=subprocess.DEVNULL,
                                 stderr=subprocess.DEVNULL)
        p = Player(s)
        # Both windows lie at 0, 0: once the empty one is up, the table is raised over it.
        wait_for("the empty window", lambda: s.xdotool("search", "--onlyvisible", "--class", "empty_window_bench",
                                                     check=False).split(), 60, 0.1)
        s.xdotool("windowraise", s.table)
        s.still_shot()  # a shot taken before the first paint shows no table yet
        p.wait_table()
        wait_for("the music's stream", server.streams, 60, 0.2)
        time.sleep(3)
        pids = [s.proc.pid, server.proc.pid, empty.pid]
        game, srv, win = measure(pids)
        print("music on:   game %.2f %%, sound server %.2f %%, together %.2f %% of one core; "
              "an empty Qt window %.2f %%" % (game, srv, game + srv, win))
        print("peak memory with the music rendered: %.0f MiB" % peak_mib(s.proc.pid))
        s.open_menu("alt+m")
        s.key(s.table, "Return")
        wait_for("no stream once the music is \"None\"", lambda: not server.streams(), 60, 0.2)
        wait_for("no connection once nothing sounds", lambda: server.game_connections() == 0, 60, 0.2)
        game, srv, win = measure(pids)
        print("music None: game %.2f %%, sound server %.2f %%, together %.2f %% of one core; "
              "an empty Qt window %.2f %%; streams open: %d, connections of the game: %d"
              % (game, srv, game + srv, win, len(server.streams()), server.game_connections()))
        return 0
    finally:
        if empty:
            sound_server.end(empty)
        s.stop()
        server.stop()


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:3]))
