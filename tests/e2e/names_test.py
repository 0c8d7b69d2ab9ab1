#!/usr/bin/env python3
"""The players' names changed through "Options" > "Players' names..." in a real window.

Under openbox the test opens the dialog from the keyboard, types a name the settings
file could not keep (OK stays unavailable: Return leaves the dialog open and the file as
it was), then two good names and Return. The table shows both at once (read back with
tesseract), lines 4 and 5 of "rovaset.osv" hold them byte for byte with lines 1 to 3
as they were, the next deal prints them again, and a new start reads them back.

usage: names_test.py PROGRAM SHOTS_DIR
"""

import os
import shutil
import subprocess
import tempfile
import time

from table_player import LONG, Player
from table_session import (CONVERT, FAST_SETTINGS, TESSERACT_ENV, Failure, Session, quit_by_menu, reported, run_script,
                           wait_for)

DIALOG_TITLE = "Players' names"
USER, COMPUTER = "Marta Rossi", "Zeno Bot"
# The card's size in table units, as the dealer choice sets it: the names lie above and below it.
CARD_W, CARD_H = 816 * 800 / 15432 * 1.1, 1320 * 600 / 12360 * 1.1


def read_name(s, table, player):
    """The name printed at the player's place as tesseract reads it, from two preparations of
    the picture (grey, and black on white): tesseract misreads a letter now and then in one."""
    ux = 400 - CARD_W / 2
    uy = 600 - CARD_H - 50 if player == 1 else CARD_H + 30
    x0, y0 = table.px(ux - 4, uy - 3)
    x1, y1 = table.px(ux + 330, uy + 19)
    shot = s.shot()
    readings = []
    with tempfile.TemporaryDirectory() as scratch:
        for extra in ([], ["-threshold", "60%"]):
            picture = os.path.join(scratch, "name.png")
            subprocess.run([CONVERT, "ppm:-", "-crop", "%dx%d+%d+%d" % (x1 - x0, y1 - y0, x0, y0), "+repage",
                            "-colorspace", "Gray", "-negate", "-resize", "300%"] + extra + [picture],
                           input=shot.ppm, check=True)
            out = subprocess.run(["tesseract", picture, "-", "--psm", "7"], capture_output=True, timeout=60,
                                 env=TESSERACT_ENV)
            readings.append(" ".join(out.stdout.decode(errors="replace").split()))
    return readings


def expect_names(s, table, names, when):
    for player, name in ((1, names[0]), (2, names[1])):
        seen = []

        def found():
            seen[:] = read_name(s, table, player)
            return name in seen
        try:
            wait_for("the name %r" % name, found, LONG, 0.2)
        except Failure:
            raise Failure("%s, player %d's name reads %r, not %r" % (when, player, seen, name))
        print("%s: player %d reads %r" % (when, player, name), flush=True)


def type_into(s, dialog, text):
    s.key(dialog, "ctrl+a")
    s.xdotool("type", "--delay", "15", text)


def main(program, shots):
    shutil.rmtree(shots, ignore_errors=True)
    wanted = FAST_SETTINGS[:FAST_SETTINGS.index(b"Player")] + (USER + "\r\n" + COMPUTER + "\r\n").encode()
    s = Session(program, shots, window_manager=True)
    with reported(s) as run:
        p = Player(s)
        p.wait_table()
        expect_names(s, p.table, ("Player", "Computer"), "at start")

        s.open_menu("alt+o")
        s.xdotool("key", "n")
        dialog = s.find_window(DIALOG_TITLE, 10)
        # A comma needs the name in quotes, which a double quote inside would end: OK is
        # unavailable and Return does nothing.
        type_into(s, dialog, 'Rossi, "Mario"')
        s.key(dialog, "Return")
        time.sleep(1.0)
        s.keep("refused", window="root")
        if dialog not in s.windows(DIALOG_TITLE):
            raise Failure("the dialog took a name with a comma and a double quote")
        if s.file("rovaset.osv") != FAST_SETTINGS:
            raise Failure("a refused name changed the settings file")

        type_into(s, dialog, USER)
        s.key(dialog, "Tab")
        type_into(s, dialog, COMPUTER)
        s.keep("typed", window="root")
        s.key(dialog, "Return")
        wait_for("the dialog to close", lambda: dialog not in s.windows(DIALOG_TITLE), LONG, 0.1)

        wait_for("the names in the settings file", lambda: s.file("rovaset.osv") == wanted, LONG, 0.1)
        expect_names(s, p.table, (USER, COMPUTER), "at once")
        s.keep("changed")

        previous = p.cut(keep=False)
        p.wait_deal(previous, keep=False)
        expect_names(s, p.table, (USER, COMPUTER), "after the deal")
        s.keep("dealt")
        if s.file("rovaset.osv") != wanted:
            raise Failure("the settings file changed again: %r" % s.file("rovaset.osv"))
        quit_by_menu(s, LONG)
    if run.code:
        return run.code

    # A new start reads the names back from the file.
    again = Session(program, shots, settings=wanted, window_manager=True)
    with reported(again) as run:
        p = Player(again)
        p.wait_table()
        expect_names(again, p.table, (USER, COMPUTER), "at the next start")
        if again.file("rovaset.osv") != wanted:
            raise Failure("the next start wrote the settings file again")
        quit_by_menu(again, LONG)
        print("the names went to the table and lines 4 and 5 at once, and came back at the next start")
    return run.code


if __name__ == "__main__":
    run_script(main, 2)
