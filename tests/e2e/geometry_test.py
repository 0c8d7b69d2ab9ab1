#!/usr/bin/env python3
"""The table window's size, place and maximised state come back at the next start.

Under openbox the first run starts maximised, as the game always has; the test restores
the window, gives it a size and a place with xdotool and closes it with its close box.
The second run finds it at that size and place (xdotool getwindowgeometry); it is
maximised there and ended with "&Quit". The third run starts maximised and, restored,
takes that size and place again. A config folder whose records are junk starts the
table maximised, on the screen, and the program ends as usual.

usage: geometry_test.py PROGRAM SHOTS_DIR
"""

import os
import re
import shutil
import tempfile
import time

from table_player import LONG
from table_session import Failure, Session, quit_by_menu, reported, run_script, wait_for

SCREEN = (1280, 1024)
SIZE, PLACE = (700, 520), (130, 95)


def geometry(s):
    """The table's place and size as xdotool gives them: (x, y, width, height)."""
    out = s.xdotool("getwindowgeometry", s.table)
    place = re.search(r"Position: (-?\d+),(-?\d+)", out)
    size = re.search(r"Geometry: (\d+)x(\d+)", out)
    if not place or not size:
        raise Failure("xdotool gave no geometry: %r" % out)
    return tuple(int(v) for v in place.groups() + size.groups())


def maximised(g):
    return g[2] >= SCREEN[0] - 8 and g[3] >= SCREEN[1] - 80


def settle(s, what, condition):
    """The geometry once the condition holds for it and it stays the same for a moment."""
    last = [None, 0.0]

    def steady():
        g = geometry(s)
        if not condition(g):
            last[0] = None
            return None
        if g != last[0]:
            last[0], last[1] = g, time.monotonic()
            return None
        return g if time.monotonic() - last[1] > 0.6 else None
    return wait_for(what, steady, 15, 0.1)


def session(program, shots, config):
    """A run whose config folder starts as a copy of config (a folder or None)."""
    def prepare(s):
        if config:
            shutil.copytree(config, os.path.join(s.home, "config"))
    return Session(program, shots, prepare=prepare, window_manager=True, screen="%dx%d" % SCREEN)


def close_and_keep(s, keep):
    s.close_window(s.table)
    code = s.wait_exit(LONG)
    if code != 0:
        raise Failure("the close box ended the program with code %d" % code)
    conf = os.path.join(s.home, "config", "Ostravel", "Rovagnolo.conf")
    if not os.path.isfile(conf):
        raise Failure("no %s after the program ended" % conf)
    shutil.rmtree(keep, ignore_errors=True)
    shutil.copytree(os.path.join(s.home, "config"), keep)


def main(program, shots):
    shutil.rmtree(shots, ignore_errors=True)
    keep = os.path.join(tempfile.mkdtemp(prefix="rov-geometry-"), "config")
    try:
        s = session(program, shots, None)
        with reported(s) as run:
            settle(s, "the table maximised at the first start", maximised)
            s.set_maximised(False)
            settle(s, "the table restored", lambda g: not maximised(g))
            s.xdotool("windowsize", s.table, *SIZE)
            s.xdotool("windowmove", s.table, *PLACE)
            chosen = settle(s, "the table at its new size", lambda g: g[2:] == SIZE)
            print("chosen: %s" % (chosen,), flush=True)
            s.keep("chosen", window="root")
            close_and_keep(s, keep)
        if run.code:
            return run.code

        s = session(program, shots, keep)
        with reported(s) as run:
            found = settle(s, "the table at the next start", lambda g: True)
            s.keep("restored", window="root")
            if found != chosen:
                raise Failure("the table came back at %s, not at %s" % (found, chosen))
            s.set_maximised(True)
            settle(s, "the table maximised", maximised)
            quit_by_menu(s, LONG)
            shutil.rmtree(keep)
            shutil.copytree(os.path.join(s.home, "config"), keep)
        if run.code:
            return run.code

        s = session(program, shots, keep)
        with reported(s) as run:
            settle(s, "the table maximised at the next start", maximised)
            s.set_maximised(False)
            found = settle(s, "the table restored", lambda g: not maximised(g))
            if found != chosen:
                raise Failure("restored, the table lies at %s, not at %s" % (found, chosen))
            quit_by_menu(s, LONG)
        if run.code:
            return run.code

        # Junk where the records lie: the table starts as it always has.
        junk = os.path.join(os.path.dirname(keep), "junk")
        os.makedirs(os.path.join(junk, "Ostravel"))
        with open(os.path.join(junk, "Ostravel", "Rovagnolo.conf"), "wb") as f:
            f.write(b"\xff\xfe junk\n[geometry]\ntable=@ByteArray(\\x1\\xd9\\xd0\\xcb\\0\\x3 cut)\nresult=42\n")
        s = session(program, shots, junk)
        with reported(s) as run:
            settle(s, "the table maximised despite the junk", maximised)
            s.keep("junk", window="root")
            quit_by_menu(s, LONG)
            print("the table came back at %s, maximised and restored, and junk started it as always" % (chosen,))
        return run.code
    finally:
        shutil.rmtree(os.path.dirname(keep), ignore_errors=True)


if __name__ == "__main__":
    run_script(main, 2)
