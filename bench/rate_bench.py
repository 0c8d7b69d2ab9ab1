#!/usr/bin/env python3
"""One whole hand at each game rate in a real window (Xvfb, openbox), the same packs each
time (ROV_SEED): the time from the first card the user plays to the result window, over
the twelve tricks, for "Low", "Middle", "High", "Very high" and "Very high" with "Skip
animations". The user's cards are clicked as a quick player would: each as soon as the
table takes it (the clicking and looking cost up to a few tenths of a second a trick,
the same at every rate).

usage: bench/rate_bench.py PROGRAM [RUNS]
"""

import os
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from table_player import Player  # noqa: E402
from table_session import Session, quit_by_menu, reported  # noqa: E402

CASES = [("Low", 1, False, False), ("Middle", 2, False, False), ("High", 3, False, False),
         ("Very high", 3, True, False), ("Very high, skip animations", 3, True, True)]


def one_hand(program, rate, very_high, skip):
    settings = b" %d \r\n 0 \r\n 0 \r\nPlayer\r\nComputer\r\n" % rate
    table = b"Very high rate: %s\nSkip animations: %s\nShow the score: Yes\n" % (
        b"Yes" if very_high else b"No", b"Yes" if skip else b"No")
    s = Session(program, settings=settings, window_manager=True, env={"ROV_SEED": "7"},
                prepare=lambda s: s.write_file("table", table))
    with reported(s) as run:
        p = Player(s, log=lambda line: None)
        p.wait_table()
        hand = p.wait_deal(p.cut(keep=False), keep=False)
        p.declare(hand, keep=False)
        marks = []
        p.play_hand(hand, keep=False, on_trick=lambda trick: marks.append(time.monotonic()))
        p.wait_result(keep=False)
        end = time.monotonic()
        quit_by_menu(s, 60)
        return (end - marks[0]) / 12
    raise SystemExit(run.code)


def main(program, runs="1"):
    for name, rate, very_high, skip in CASES:
        times = [one_hand(program, rate, very_high, skip) for _ in range(int(runs))]
        print("%-28s %.2f s per trick" % (name, statistics.median(times)), flush=True)


if __name__ == "__main__":
    main(*sys.argv[1:3])
