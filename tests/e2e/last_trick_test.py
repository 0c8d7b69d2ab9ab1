#!/usr/bin/env python3
"""The last trick in a real window under Xvfb with openbox.

Before the first trick is taken the key L shows nothing. After it, L held shows the two
cards beside the trick in a dark panel for as long as it is held (past 2 s), and they go
when it is let go; a tap shows them for 2 s; a click on a points box shows them too. The
window is restored and maximised while they are shown. With a third argument the screen
showing them is saved there as a PNG picture (docs/images/last-trick.png).

usage: last_trick_test.py PROGRAM SHOTS_DIR [PICTURE [SCREEN]]
"""

import shutil
import time

from table_player import LONG, Player
from table_reading import Table
from table_session import Failure, Session, quit_by_menu, reported, run_script, wait_for


def panel_pixels(s):
    """The dark panel's pixels left of the trick, between the rows."""
    shot = s.shot()
    t = Table(shot)
    x0, y0 = t.px(120, 200)
    x1, y1 = t.px(340, 400)
    dark = 0
    for y in range(int(y0), int(y1), 3):
        for x in range(int(x0), int(x1), 3):
            r, g, b = shot.pixel(x, y)
            dark += r < 20 and g < 40 and b < 20
    return dark


def main(program, shots, picture=None, screen="1280x1024"):
    picture = picture or None
    shutil.rmtree(shots, ignore_errors=True)
    s = Session(program, shots, screen=screen, window_manager=True)
    with reported(s) as run:
        p = Player(s, log=lambda line: None)
        p.wait_table()
        hand = p.wait_deal(p.cut(keep=False), keep=False)
        p.declare(hand, keep=False)
        s.key(s.table, "l")
        time.sleep(0.5)
        bare = panel_pixels(s)
        if bare > 20:
            raise Failure("the last trick shows before any trick was taken (%d dark pixels)" % bare)
        p.play_hand(hand, keep=False, tricks=range(1, 3))
        time.sleep(2)  # the second trick is taken

        s.xdotool("keydown", "--window", str(s.table), "l")
        wait_for("the last trick shown", lambda: panel_pixels(s) > 200 or None, LONG, 0.1)
        s.set_maximised(False)
        time.sleep(0.5)
        s.set_maximised(True)
        time.sleep(2.5)
        if panel_pixels(s) <= 200:
            raise Failure("the last trick went while L was still held")
        s.keep("last-trick", window="root")
        if picture:
            s.shot("root").save(picture)
        s.xdotool("keyup", "--window", str(s.table), "l")
        wait_for("the last trick gone once L is let go", lambda: panel_pixels(s) < 20 or None, 5, 0.1)

        # A click on a points box: shown, then gone after its 2 s.
        t = Table(s.shot())
        x, y = t.px(440, 446)  # the user's points box
        s.click(x, y)
        wait_for("the last trick from the points box", lambda: panel_pixels(s) > 200 or None, 5, 0.1)
        wait_for("the last trick gone after 2 s", lambda: panel_pixels(s) < 20 or None, 6, 0.2)
        quit_by_menu(s, LONG)
        print("last trick: shown held, through a restore and a maximise, and from a points box")
        return 0
    return run.code


if __name__ == "__main__":
    run_script(main, 4)
