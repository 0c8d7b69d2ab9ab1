#!/usr/bin/env python3
""""How to play here" in a real window under Xvfb and openbox.

F1 at the dealer choice opens the window beside the table, showing a picture of the
table; F1 again brings the same window forward, no second one. With the window open the
user cuts and the hand is dealt; Escape in the window closes it and the table plays on.

usage: howto_test.py PROGRAM SHOTS_DIR
"""

import shutil
import time

from table_player import LONG, Player
from table_session import Failure, Session, quit_by_menu, reported, run_script, wait_for

TITLE = "How to play here"


def main(program, shots):
    shutil.rmtree(shots, ignore_errors=True)
    s = Session(program, shots, window_manager=True)
    with reported(s) as run:
        p = Player(s)
        p.wait_table()
        s.key(s.table, "F1")
        how = s.find_window(TITLE, LONG)
        # Out of the way of the places the player reads on the table.
        s.xdotool("windowsize", how, 300, 300)
        s.xdotool("windowmove", how, 0, 150)
        time.sleep(0.5)  # the page is laid out again at its new width

        def pictured():
            shot = s.shot(how)
            green = sum(1 for x in range(0, shot.width, 4) for y in range(0, shot.height, 4) if shot.is_green(x, y))
            return shot if green > 100 else None
        s.keep("howto", wait_for("a picture of the table in the window", pictured, LONG, 0.2))

        s.key(s.table, "F1")
        wait_for("the same window again", lambda: s.windows(TITLE) == [how], LONG, 0.1)

        previous = p.cut()
        p.wait_deal(previous)

        s.key(how, "Escape")
        wait_for("the window to close", lambda: not s.windows(TITLE), LONG, 0.1)
        s.keep("closed", window="root")
        if not p.table.card_at(s.shot(), *p.table.slot_centre(1)):
            raise Failure("the hand is not on the table after the window closed")

        quit_by_menu(s, LONG)
        return 0
    return run.code


if __name__ == "__main__":
    run_script(main, 2)
