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
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))

import sound_server  # noqa: E402
from sound_server import SoundServer  # noqa: E402
from table_player import LONG, Player  # noqa: E402
from table_session import RESULT_TITLE, Session, tools_missing, wait_for  # noqa: E402

# The fastest game rate and the card sound on.
SETTINGS = b" 3 \r\n 0 \r\n 1 \r\nPlayer\r\nComputer\r\n"


def peak_mib(pid):
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024
    return float("nan")


def main(program, empty_program, hands="20"):
    missing = tools_missing() + sound_server.tools_missing()
    if missing:
        print("skipped: not installed: " + ", ".join(missing))
        return 0
    server = SoundServer()
    if not server.start():
        print("skipped: pulseaudio could not start")
        server.stop()
        return 0
    os.environ["PULSE_SERVER"] = server.env["PULSE_SERVER"]
    s = Session(program, settings=SETTINGS, screen="1920x1080", window_manager=True)
    empty = None
    try:
        empty = subprocess.Popen([empty_program, "--stay"], env=s.env, stdout=subprocess.DEVNULL,
                                 stderr=subprocess.DEVNULL)
        # The empty window is maximised over the table: once it is up, the table comes to the front.
        wait_for("the empty window", lambda: s.xdotool("search", "--onlyvisible", "--class", "empty_window_bench",
                                                     check=False).split(), LONG, 0.1)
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
        if empty:
            sound_server.end(empty)
        s.stop()
        server.stop()


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:4]))
