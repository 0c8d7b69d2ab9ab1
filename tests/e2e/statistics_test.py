#!/usr/bin/env python3
"""The statistics window in a real window under Xvfb with openbox.

The data folder holds a statistics file of twelve matches. From the table "Info" >
"Statistics..." is chosen by keyboard while the game waits for the cut; the window opens
in front of the table with the margins plotted (bars of the won and the lost colour), the
window is maximised and restored, and the table's game goes on beside it: a whole hand is
played with the window minimised, and shown again it has taken the hand in, as the file has.
"Reset..." asks first: Escape leaves the file byte for byte as it was, "Yes" writes a fresh
one. With a third argument the screen showing the window is saved there as a PNG picture
(docs/images/statistics.png).

usage: statistics_test.py PROGRAM SHOTS_DIR [PICTURE [SCREEN]]
"""

import shutil
import time

from table_player import LONG, Player
from table_session import Failure, Session, close_to, quit_by_menu, reported, run_script, wait_for

FIXTURE = (b"Rovagnolo statistics 1\n"
           b"player\n"
           b"matches 12 7\ngames 12 7 12 6 5 3\nhands 171 88 3\n"
           b"declared 6 6 52 30 15 9 12 8\nanswered 5 3 48 20 18 7 14 9\n"
           b"picca 2 1\nripicca 0 1\nbest 96\nmargins 12 45 -32 78 12 -8 -61 90 23 -15 54 37 -27\n"
           b"demo\n"
           b"matches 3 2\ngames 3 2 3 1 2 1\nhands 47 25 0\n"
           b"declared 5 3 9 5 4 2 4 3\nanswered 1 1 10 4 3 1 7 2\n"
           b"picca 0 0\nripicca 0 0\nbest 82\nmargins 3 20 -14 31\n"
           b"last none\n"
           b"end\n")
FRESH = (b"Rovagnolo statistics 1\n" + b"".join(
    [section + b"\nmatches 0 0\ngames 0 0 0 0 0 0\nhands 0 0 0\ndeclared 0 0 0 0 0 0 0 0\n"
     b"answered 0 0 0 0 0 0 0 0\npicca 0 0\nripicca 0 0\nbest 0\nmargins 0\n" for section in (b"player", b"demo")])
         + b"last none\nend\n")
WON, LOST = (0x2e, 0x7d, 0x32), (0xc6, 0x28, 0x28)  # the plot's bars


def bars(shot):
    """The pixels of the won and of the lost colour in a screenshot."""
    won = lost = 0
    for y in range(0, shot.height, 2):
        for x in range(0, shot.width, 2):
            c = shot.pixel(x, y)
            won += close_to(c, WON, 6)
            lost += close_to(c, LOST, 6)
    return won, lost


def main(program, shots, picture=None, screen="1280x1024"):
    shutil.rmtree(shots, ignore_errors=True)
    s = Session(program, shots, screen=screen, window_manager=True,
                prepare=lambda s: s.write_file("statistics", FIXTURE))
    with reported(s) as run:
        p = Player(s, log=lambda line: None)
        p.wait_table()
        if len(s.windows("Statistics")):
            raise Failure("the statistics window opened by itself")
        s.open_menu("alt+i")
        s.xdotool("key", "s")
        window = s.find_window("Statistics", LONG)
        won, lost = bars(s.still_shot(window))
        if won < 50 or lost < 50:
            raise Failure("the margins are not plotted: %d won and %d lost pixels" % (won, lost))
        s.keep("statistics", window="root")
        if picture:
            s.shot("root").save(picture)

        # The window is no obstacle: maximised and restored it shows the plot, and the
        # table behind it still takes its cut.
        s.set_maximised(True, window)
        time.sleep(0.8)
        big = s.shot(window)
        if bars(big)[0] <= won:
            raise Failure("the maximised window's plot did not grow")
        s.keep("statistics-maximised", big)
        s.set_maximised(False, window)
        time.sleep(0.5)
        s.xdotool("windowmove", window, 0, 40)  # off the pack, which lies in the table's middle
        time.sleep(0.3)
        previous = p.cut(keep=False)

        # A whole hand with the window minimised; shown again it has taken the hand in.
        before = s.shot(window)
        s.xdotool("windowminimize", window)
        hand = p.wait_deal(previous, keep=False)
        p.declare(hand, keep=False)
        p.play_hand(hand, keep=False)
        p.wait_result(keep=False)
        wait_for("the hand in the file", lambda: b"\nhands 172 " in s.file("statistics") or None, LONG, 0.1)
        s.xdotool("windowactivate", window)
        time.sleep(0.8)
        after = s.shot(window)
        if after.data == before.data:
            raise Failure("the statistics window did not take the hand in")
        s.keep("statistics-after-a-hand", after)
        kept = s.file("statistics")

        # "Reset..." asks first: Escape keeps the file, "Yes" writes a fresh one.
        s.key(window, "alt+r")
        wait_for("the reset question", lambda: len(s.windows("Statistics")) == 2 or None, LONG, 0.1)
        s.keep("statistics-reset-question", window="root")
        s.xdotool("key", "Escape")
        wait_for("the question gone", lambda: len(s.windows("Statistics")) == 1 or None, LONG, 0.1)
        if s.file("statistics") != kept:
            raise Failure("the statistics changed without a Yes")
        s.key(window, "alt+r")
        wait_for("the reset question", lambda: len(s.windows("Statistics")) == 2 or None, LONG, 0.1)
        s.xdotool("key", "alt+y")
        wait_for("the fresh file", lambda: s.file("statistics") == FRESH or None, LONG, 0.1)
        time.sleep(0.5)
        if bars(s.shot(window)) != (0, 0):
            raise Failure("the plot still shows margins after the reset")

        quit_by_menu(s, LONG)
        print("statistics window: %d won and %d lost pixels of bars" % (won, lost))
        return 0
    return run.code


if __name__ == "__main__":
    run_script(main, 4)
