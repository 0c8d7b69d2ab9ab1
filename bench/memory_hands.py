#!/usr/bin/env python3
"""Peak memory through whole hands with the music playing, beside an empty Qt window.

The game runs maximised in a real window on a 1920 x 1080 screen under Xvfb and openbox,
with a PulseAudio server of this script's own (a null sink) and the music as at every
start, the card sound on, as a user plays it; a person at the table plays HANDS whole
hands by clicks (a new match when one ends). Printed: the game's peak resident memory
after each hand and at the end, and the peak of an empty Qt window (a menu bar and a
client area, maximised) in the same X server. Everything it starts it ends by its
process id.

usage: bench/memory_hands.py PROGRAM EMPTY_WINDOW_PROGRAM [HANDS]
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))  # bench_rig adds the real-window rig's folder

from bench_rig import end_all, peak_mib, start_empty_window, start_sound_server  # noqa: E402
from table_player import LONG, Player  # noqa: E402
from table_session import RESULT_TITLE, Session, wait_for  # noqa: E402

# The fastest game rate and the card sound on.
SETTINGS = b" 3 \r\n 0 \r\n 1 \r\nPlayer\r\nComputer\r\n"


def main(program, empty_program, hands="20"):
    server = start_sound_server()
    if not server:
        return 0
    s = Session(program, settings=SETTINGS, screen="1920x1080", window_manager=True)
    empty = None
    try:
        # The empty window is maximised over the table: once it is up, the table comes to the front.
        empty = start_empty_window(s, empty_program, LONG)
        s.xdotool("windowactivate", "--sync", s.table)
        p = Player(s, log=lambda line: None)
        p.wait_table()
        wait_for("the music's stream", server.streams, LONG, 0.2)
        previous = p.cut(keep=False)
        peaks = []
        for number in range(1, int(hands) + 1):
            hand = p.wait_deal(previous, keep=False)
            p.declare(hand, keep=False)
            p.play_hand(hand, keep=False)
            window = p.wait_result(keep=False)
            previous = p.stamp
            peaks.append(peak_mib(s.proc.pid))
            # Enter is "Continua"; once a match is over only "Nuova Partita" (F2) goes on.
            s.key(window, "Return")
            try:
                wait_for("the result window to go away", lambda: window not in s.windows(RESULT_TITLE), 3, 0.1)
            except Exception:
                s.key(window, "F2")
                wait_for("the result window to go away", lambda: window not in s.windows(RESULT_TITLE), 10, 0.1)
                p.wait_table()
                previous = p.cut(keep=False)
        print("game's peak resident memory after each hand (MiB): " + ", ".join("%.0f" % m for m in peaks))
        print("peak memory through %s hands with the music: game %.0f MiB; an empty Qt window %.0f MiB"
              % (hands, peak_mib(s.proc.pid), peak_mib(empty.pid)))
        return 0
    finally:
        end_all(empty, s, server)


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:4]))
