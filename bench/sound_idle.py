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
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))  # bench_rig adds the real-window rig's folder

from bench_rig import cpu_percent, end_all, peak_mib, start_empty_window, start_sound_server  # noqa: E402
from table_player import Player  # noqa: E402
from table_session import Session, wait_for  # noqa: E402

SECONDS = 10


def main(program, empty_program):
    server = start_sound_server()
    if not server:
        return 0
    alone, = cpu_percent([server.proc.pid], SECONDS)
    print("the sound server alone (its null sink keeps a clock): %.2f %% of one core" % alone)
    s = Session(program)
    empty = None
    try:
        # Both windows lie at 0, 0: once the empty one is up, the table is raised over it.
        empty = start_empty_window(s, empty_program, 60)
        p = Player(s)
        s.xdotool("windowraise", s.table)
        s.still_shot()  # a shot taken before the first paint shows no table yet
        p.wait_table()
        wait_for("the music's stream", server.streams, 60, 0.2)
        time.sleep(3)
        pids = [s.proc.pid, server.proc.pid, empty.pid]
        game, srv, win = cpu_percent(pids, SECONDS)
        print("music on:   game %.2f %%, sound server %.2f %%, together %.2f %% of one core; "
              "an empty Qt window %.2f %%" % (game, srv, game + srv, win))
        print("peak memory with the music rendered: %.0f MiB" % peak_mib(s.proc.pid))
        s.open_menu("alt+m")
        s.key(s.table, "Return")
        wait_for("no stream once the music is \"None\"", lambda: not server.streams(), 60, 0.2)
        wait_for("no connection once nothing sounds", lambda: server.game_connections() == 0, 60, 0.2)
        game, srv, win = cpu_percent(pids, SECONDS)
        print("music None: game %.2f %%, sound server %.2f %%, together %.2f %% of one core; "
              "an empty Qt window %.2f %%; streams open: %d, connections of the game: %d"
              % (game, srv, game + srv, win, len(server.streams()), server.game_connections()))
        return 0
    finally:
        end_all(empty, s, server)


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:3]))
