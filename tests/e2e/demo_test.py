#!/usr/bin/env python3
"""The demo in a real window under Xvfb.

The test chooses "Help" > "Demo" > "Expert against Classic" at the dealer choice and
watches the Expert cut, declare and play the user's cards by itself; then one key ends
the demo and the table shows a new match's dealer choice with no card in the user's row,
and the "Computer" choice was never written.

usage: demo_test.py PROGRAM SHOTS_DIR
"""

import os
import shutil
import time

from table_player import LONG, Player
from table_session import Failure, Session, quit_by_menu, reported, run_script, wait_for


def main(program, shots):
    shutil.rmtree(shots, ignore_errors=True)
    started = time.monotonic()
    s = Session(program, shots)
    with reported(s) as run:
        p = Player(s, log=lambda line: print("%6.1f s  %s" % (time.monotonic() - started, line), flush=True))
        p.wait_table()
        s.open_menu("alt+h", "d")  # "Help" > "Demo"
        s.key(s.table, "Return")
        hand = p.wait_deal(None, keep=False)  # the demo cut the pack by itself
        t = p.table

        def played():
            shot = s.shot()
            gone = [x for x in range(1, 13) if not t.card_at(shot, *t.slot_centre(x))]
            return (shot, gone) if gone else None
        shot, gone = wait_for("the demo to play a card of the user's", played, LONG, 0.2)
        s.keep("demo-playing", shot)
        p.log("the demo played from slots %s (the user was %s)" % (gone, "first" if hand.dealer == 2 else "dealer"))

        s.key(s.table, "space")

        def new_match():
            now = s.shot()
            row = [x for x in range(1, 13) if t.card_at(now, *t.slot_centre(x))]
            return now if not row and t.card_at(now, *t.centre()) else None
        shot = wait_for("a new match's dealer choice", new_match, LONG, 0.2)
        s.keep("new-match", shot)
        time.sleep(2 * 1.0)  # the demo's pace at the slowest rate: it would have acted by now
        if not t.card_at(s.shot(), *t.centre()):
            raise Failure("the dealer choice moved on by itself after the demo ended")
        if os.path.exists(os.path.join(s.data_dir, "computer")):
            raise Failure("the demo wrote the \"Computer\" choice")

        quit_by_menu(s, LONG)
        print("demo run: %.1f s" % (time.monotonic() - started))
        return 0
    return run.code


if __name__ == "__main__":
    run_script(main, 2)
