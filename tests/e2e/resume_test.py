#!/usr/bin/env python3
"""An interrupted match taken up again, as a person does it, under a window manager.

The first run plays a hand, notes the result window's picture and closes the table window
while the result window waits (the match kept as after that hand). The second run, in the same home,
asks "Resume the match of <date>?"; Return answers Yes, and the result window must show the
first hand's column exactly as the first run drew it, pixel for pixel (the menu bar aside).
"Continua" then deals the next hand, and both runs end with code 0.

usage: resume_test.py PROGRAM SHOTS_DIR [PICTURE]
With PICTURE, the screen with the question is saved there (docs/images/resume.png).
"""

import os
import shutil
import sys
import time

from table_player import LONG, Player
from table_reading import Table
from table_session import BOX_TITLE, Failure, Session, quit_by_menu, reported, run_script, sanitizer_report, wait_for

MENU_BAR = 40  # pixels at the top of a window left out of the comparison


def sheet_rows(shot):
    """The result window's picture below its menu bar."""
    start = 3 * MENU_BAR * shot.width
    return shot.width, shot.height, shot.data[start:]


def differing(a, b):
    wa, ha, da = sheet_rows(a)
    wb, hb, db = sheet_rows(b)
    if (wa, ha) != (wb, hb):
        return "the window is %dx%d, was %dx%d" % (wb, hb, wa, ha)
    count = sum(1 for i in range(0, len(da), 3) if da[i:i + 3] != db[i:i + 3])
    return "%d pixels differ" % count if count else None


def first_run(s):
    """Plays the first hand, keeps the result window's picture, closes in the second hand."""
    p = Player(s, log=lambda line: None)
    p.wait_table()
    previous = p.cut(keep=False)
    hand = p.wait_deal(previous, keep=False)
    p.declare(hand, keep=False)
    p.play_hand(hand, keep=False)
    window = p.wait_result(keep=False)
    time.sleep(0.5)
    first_result = s.shot(window)
    s.keep("first-result", first_result)
    kept = s.file("partita")
    if not kept.startswith(b"Rovagnolo saved match\nversion 1\n"):
        raise Failure("the match kept after the first hand begins %r" % kept[:60])

    s.keep("closed-at-result", window="root")
    s.close_window(s.table)
    code = s.wait_exit(LONG)
    errors = s.stderr()
    if code != 0:
        raise Failure("closing at the result ended the program with code %d:\n%s" % (code, errors))
    if sanitizer_report(errors):
        raise Failure("the sanitizers reported:\n" + errors)
    if s.file("partita") != kept:
        raise Failure("closing at the result changed the kept match")
    s.keep_home = True  # for the second run
    return first_result


def second_run(s, first_result, picture):
    """Answers Yes and finds the first hand's column as the first run drew it."""
    p = Player(s, log=lambda line: None)
    box = wait_for("the question whether to resume", p.message_box, LONG, 0.1)
    time.sleep(0.3)
    question = s.shot("root")
    s.keep("question", question)
    if picture:
        question.save(picture)
    if not os.path.isfile(os.path.join(s.data_dir, "partita")):
        raise Failure("the kept match is gone before the answer")
    s.key(box, "Return")  # Yes is the default button
    wait_for("the question to close", lambda: box not in s.windows(BOX_TITLE), LONG)

    window = p.wait_result(keep=False)

    def settled():  # the drawing is there once two pictures a moment apart agree
        a = s.shot(window)
        time.sleep(0.3)
        b = s.shot(window)
        return b if differing(a, b) is None else None
    resumed = wait_for("the result window to settle", settled, LONG, 0.1)
    s.keep("resumed-result", resumed)
    difference = differing(first_result, resumed)
    if difference:
        raise Failure("the resumed result window differs from the first run's: " + difference)

    previous = p.deal_stamp()
    p.choose_continue(window)
    p.table = Table(s.shot())
    p.wait_deal(previous, keep=False)
    s.keep("next-hand-dealt", window="root")
    quit_by_menu(s, LONG)
    print("resumed: the result window equals the first run's, and the next hand was dealt")


def main(program, shots, picture=None):
    s = Session(program, os.path.join(shots, "first"), window_manager=True)
    first_result = None
    with reported(s) as run:
        first_result = first_run(s)
    if run.code:
        return run.code
    try:
        again = Session(program, os.path.join(shots, "second"), settings=None, window_manager=True, home=s.home)
    except Failure as e:
        shutil.rmtree(s.home, ignore_errors=True)
        print("FAILED: the second start: %s" % e, file=sys.stderr)
        return 1
    with reported(again) as run:
        second_run(again, first_result, picture)
    return run.code


if __name__ == "__main__":
    if len(sys.argv) == 4:
        run_script(main, 3)
    run_script(main, 2)
