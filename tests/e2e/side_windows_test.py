#!/usr/bin/env python3
"""Statistics and "How to play here" beside the table, in a real window under Xvfb with openbox.

With the table restored to its small size the statistics open beside it. Maximised, the
screen has no room beside the table: after the deal "How to play here" (F1 twice quickly:
one window) opens over the table's left part and leaves the trick's places and the user's
hand in sight. The statistics window is moved; the program is ended and started again in
the same home, and the window opens where it was left.

usage: side_windows_test.py PROGRAM SHOTS_DIR [SCREEN]
"""

import re
import shutil
import time

from table_player import LONG, Player
from table_reading import Table
from table_session import BOX_TITLE, Failure, Session, quit_by_menu, reported, run_script, wait_for

HOWTO, STATISTICS = "How to play here", "Statistics"


def geometry(s, window):
    out = s.xdotool("getwindowgeometry", window)
    place = re.search(r"Position: (-?\d+),(-?\d+)", out)
    size = re.search(r"Geometry: (\d+)x(\d+)", out)
    if not place or not size:
        raise Failure("xdotool gave no geometry: %r" % out)
    x, y, w, h = (int(v) for v in place.groups() + size.groups())
    return x, y, w, h


def overlaps(a, b):
    ax, ay, aw, ah = a
    bx, by, bw, bh = b
    return ax < bx + bw and bx < ax + aw and ay < by + bh and by < ay + ah


def table_places(s):
    """The trick's places and the user's row on the screen, read from the table as it is now."""
    shot = s.shot()
    t = Table(shot)
    t.measure_cards(shot)
    tx, ty, _, _ = geometry(s, s.table)
    trick = [t.trick_rect(p) for p in (2, 1)]
    left, top = trick[0][0], trick[0][1]
    trick_box = (tx + left, ty + top, trick[0][2], trick[1][1] + trick[1][3] - top)
    x1, y1 = t.slot_centre(1)
    x12, _ = t.slot_centre(12)
    hand_box = (tx + x1 - t.card_w / 2, ty + y1 - t.card_h / 2, x12 - x1 + t.card_w, t.card_h)
    return trick_box, hand_box


def open_window(s, keys, title):
    if keys == "F1":
        s.xdotool("key", "--window", str(s.table), "F1", "F1")
    else:
        s.open_menu("alt+i")
        s.xdotool("key", "s")
    window = s.find_window(title, LONG)
    time.sleep(0.8)
    if len(s.windows(title)) != 1:
        raise Failure("%d windows %s" % (len(s.windows(title)), title))
    return window


def main(program, shots, screen="1280x1024"):
    shutil.rmtree(shots, ignore_errors=True)
    s = Session(program, shots, screen=screen, window_manager=True)
    s.keep_home = True
    with reported(s) as run:
        p = Player(s, log=lambda line: None)
        p.wait_table()
        p.wait_deal(p.cut(keep=False), keep=False)
        # A small table: the statistics open beside it where the screen has the room, and
        # never over the trick or the hand.
        s.set_maximised(False)
        time.sleep(1)
        table = geometry(s, s.table)
        trick, hand = table_places(s)
        window = open_window(s, "menu", STATISTICS)
        beside = geometry(s, window)
        width = int(s.screen.split("x")[0])
        room = max(width - (table[0] + table[2]), table[0])
        # Above the hand of a small table there may be less height than the window needs at its
        # smallest: then, and only then, it may reach down over the hand's corner.
        hand_fits_above = hand[1] > beside[3] + 40
        if overlaps(beside, trick) or (hand_fits_above and overlaps(beside, hand)) or \
                (room > beside[2] + 10 and overlaps(beside, table)):
            raise Failure("with the table at %s, the statistics at %s cover it, its trick %s or its hand %s" %
                          (table, beside, trick, hand))
        s.keep("beside-the-table", window="root")
        s.key(window, "Escape")
        wait_for("the statistics window to close", lambda: not s.windows(STATISTICS), LONG, 0.1)

        # Maximised, no room beside it: "How to play here" leaves the trick and the hand in sight.
        s.set_maximised(True)
        time.sleep(1)
        trick, hand = table_places(s)
        how = open_window(s, "F1", HOWTO)
        over = geometry(s, how)
        if overlaps(over, trick) or overlaps(over, hand):
            raise Failure("%s at %s covers the trick %s or the hand %s" % (HOWTO, over, trick, hand))
        s.keep("over-the-table", window="root")
        s.key(how, "Escape")
        wait_for("the window to close", lambda: not s.windows(HOWTO), LONG, 0.1)

        # The statistics window, moved, comes back there in the next run.
        window = open_window(s, "menu", STATISTICS)
        s.xdotool("windowmove", window, 40, 60)
        time.sleep(0.5)
        moved = geometry(s, window)
        quit_by_menu(s, LONG)
    if run.code:
        return run.code

    again = Session(program, shots, screen=screen, window_manager=True, home=s.home)
    with reported(again) as run:
        p = Player(again, log=lambda line: None)
        p.wait_table()
        # Quit in the middle of a hand keeps that hand: the next start asks whether to go on with it.
        box = wait_for("the question whether to resume", p.message_box, LONG, 0.1)
        again.key(box, "Return")
        wait_for("the question to close", lambda: box not in again.windows(BOX_TITLE), LONG)
        window = open_window(again, "menu", STATISTICS)
        back = geometry(again, window)
        if abs(back[0] - moved[0]) > 2 or abs(back[1] - moved[1]) > 2 or back[2:] != moved[2:]:
            raise Failure("the statistics window came back at %s, it was left at %s" % (back, moved))
        quit_by_menu(again, LONG)
        print("side windows: beside at %s, over the table at %s, kept at %s" % (beside, over, back))
        return 0
    return run.code


if __name__ == "__main__":
    run_script(main, 3)
