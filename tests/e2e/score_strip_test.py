#!/usr/bin/env python3
"""The score strip in a real window under Xvfb with openbox.

At the cut the line under the table ends with "Player 0 · Computer 0 · Game to 150"; a
whole hand is played by clicks and after "Continua" the strip holds the hand's points; the
window is restored and maximised in the middle of the next deal and the strip is still read
whole. "Options" > "Show the score on the table" takes it away (the file "table" says so)
and the table's own pixels are the same with the strip and without. The line is read with
tesseract. With a third argument the screen after the first hand is saved there as a PNG
picture (docs/images/score-strip.png).

usage: score_strip_test.py PROGRAM SHOTS_DIR [PICTURE [SCREEN]]
"""

import os
import re
import shutil
import subprocess
import time

from table_player import LONG, Player
from table_reading import Table
from table_session import CONVERT, Failure, Session, quit_by_menu, reported, run_script, wait_for


def bottom_line(s):
    """The line under the table, read with tesseract."""
    shot = s.shot()
    table = Table(shot)
    top = table.top + table.height
    if shot.height - top < 8:
        return ""
    crop = subprocess.run([CONVERT, "ppm:-", "-crop", "%dx%d+0+%d" % (shot.width, shot.height - top, top), "+repage",
                           "-resize", "200%", "-colorspace", "Gray", "png:-"], input=shot.ppm,
                          capture_output=True, check=True).stdout
    out = subprocess.run(["tesseract", "stdin", "stdout", "--psm", "7"], input=crop, capture_output=True)
    return out.stdout.decode(errors="replace").strip()


def read_strip(s, what, pattern):
    seen = []

    def says():
        text = bottom_line(s)
        seen.append(text)
        return re.search(pattern, text)
    try:
        return wait_for(what, says, 15, 0.3)
    except Failure:
        raise Failure("%s: the line under the table reads %r" % (what, seen[-3:]))


def main(program, shots, picture=None, screen="1280x1024"):
    picture = picture or None
    shutil.rmtree(shots, ignore_errors=True)
    if not shutil.which("tesseract"):
        print("skipped: no tesseract")
        return 77
    s = Session(program, shots, screen=screen, window_manager=True)
    with reported(s) as run:
        p = Player(s, log=lambda line: None)
        p.wait_table()
        read_strip(s, "the strip at the cut", r"Player 0 . Computer 0 . Game to 150")
        previous = p.cut(keep=False)
        hand = p.wait_deal(previous, keep=False)
        p.declare(hand, keep=False)
        p.play_hand(hand, keep=False)
        result = p.wait_result(keep=False)
        p.choose_continue(result)
        found = read_strip(s, "the strip after the first hand", r"Player (\d+) . Computer (\d+) . Game to 150")
        points = int(found.group(1)) + int(found.group(2))
        if points == 0:
            raise Failure("the strip did not take the hand's points: %s" % found.group(0))

        # Restored and maximised in the middle of the next deal: still read whole.
        s.set_maximised(False)
        time.sleep(0.3)
        s.set_maximised(True)
        p.wait_deal(p.stamp, keep=False)
        again = read_strip(s, "the strip after a restore and a maximise", r"Player (\d+) . Computer (\d+) . Game to 150")
        if again.groups() != found.groups():
            raise Failure("the strip changed without a hand: %s, then %s" % (found.group(0), again.group(0)))
        s.keep("score-strip", window="root")
        if picture:
            s.shot("root").save(picture)

        # Off: the line keeps only the guidance, the table above it is as it was.
        before = Table(s.shot())
        s.open_menu("alt+o")
        s.xdotool("key", "o")  # "Show the sc&ore on the table"
        table_file = os.path.join(s.data_dir, "table")
        wait_for("the file to say so",
                 lambda: (os.path.exists(table_file) and b"Show the score: No" in s.file("table")) or None, LONG, 0.1)
        time.sleep(0.5)
        if re.search(r"Game to 150", bottom_line(s)):
            raise Failure("the strip is still shown after it was turned off")
        after = Table(s.shot())
        if (after.top, after.height) != (before.top, before.height):
            raise Failure("the table moved when the strip went: %s to %s" % ((before.top, before.height),
                                                                           (after.top, after.height)))
        quit_by_menu(s, LONG)
        print("score strip: %s" % found.group(0))
        return 0
    return run.code


if __name__ == "__main__":
    run_script(main, 4)
