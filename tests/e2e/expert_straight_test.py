#!/usr/bin/env python3
"""The Expert declares a straight and the user shows a better one, in a real window.

The "Computer" option is "Expert" and the pack of a fixed seed makes the user the dealer of the
first hand, the computer holding a straight of four to the Queen and the user Nine to King of
Clubs. The computer declares its straight; the user raises its five Clubs and chooses "Show":
the computer's straight is laid face up, and the user's boxes read its straight of five with 5
honours (read with tesseract). Screenshots of each moment are kept.

usage: expert_straight_test.py PROGRAM SHOTS_DIR
"""

import shutil
import subprocess
import time

from table_player import LONG, Player
from table_session import CONVERT, Failure, Session, quit_by_menu, reported, run_script, wait_for

SEED = "61"  # the user deals; the computer holds a straight of four to the Queen
USER_STRAIGHT = [20, 21, 22, 23, 24]  # Nine to King of Clubs
SHOW = 7  # the list's entry "Show"


def boxes_text(s, table):
    """The user's declaration and points boxes, read with tesseract."""
    shot = s.shot()
    x0, y0 = table.px(270, 433)
    x1, y1 = table.px(530, 456)
    crop = subprocess.run([CONVERT, "ppm:-", "-crop", "%dx%d+%d+%d" % (x1 - x0, y1 - y0, x0, y0), "+repage",
                           "-resize", "300%", "-colorspace", "Gray", "png:-"], input=shot.ppm,
                          capture_output=True, check=True).stdout
    out = subprocess.run(["tesseract", "stdin", "stdout", "--psm", "7"], input=crop, capture_output=True)
    return out.stdout.decode(errors="replace").strip()


def main(program, shots):
    if not shutil.which("tesseract"):
        print("skipped: not installed: tesseract")
        return 77
    s = Session(program, shots, env={"ROV_SEED": SEED}, window_manager=True,
                prepare=lambda session: session.write_file("computer", b"Expert\n"))
    with reported(s) as r:
        p = Player(s)
        p.wait_table()
        hand = p.wait_deal(p.cut(keep=False), keep=False)
        if hand.dealer != 1 or not set(USER_STRAIGHT) <= set(hand.cards):
            raise Failure("seed %s no longer deals the user Nine to King of Clubs as the dealer" % SEED)
        shot, box = p.wait_list()
        s.keep("expert-straight-declared", shot)
        t = p.table
        for slot in range(1, 13):
            if hand.cards[slot - 1] in USER_STRAIGHT:
                s.click(*t.slot_centre(slot))
                time.sleep(0.2)
        time.sleep(0.5)
        shot, box = p.wait_list()
        s.keep("user-straight-raised", shot)
        p.selected_entry = 0
        p.choose_entry(shot, box, SHOW)

        def shown():
            text = boxes_text(s, t)
            return text if "King" in text and "honors" in text else None
        try:
            text = wait_for("the user's straight of five with its honours", shown, LONG, 0.3)
        except Failure:
            raise Failure("the user's boxes read %r" % boxes_text(s, t))
        s.keep("user-straight-shown")
        print("the user's boxes read: %s" % text)
        if "5" not in text:
            raise Failure("the user's boxes read %r, not a straight of five for 5 honours" % text)
        quit_by_menu(s, LONG)
    return r.code


if __name__ == "__main__":
    run_script(main, 2)
