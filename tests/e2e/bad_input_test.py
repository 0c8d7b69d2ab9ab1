#!/usr/bin/env python3
"""The real program with a user data folder it cannot use as it would like.

For each case the program starts, the pack is cut, the hand is dealt and the
declaration list is offered (the game goes on), the program says what is wrong on its
standard error and, where the user must know, in a message box once the table is up,
and closing the table ends it with exit code 0.

usage: bad_input_test.py PROGRAM SHOTS_DIR CASE
CASE: missing-data-folder, data-folder-is-a-file, settings-is-a-folder, settings-is-a-named-pipe,
      read-only-data-folder
"""

import os
import shutil
import stat
import sys
import time

from table_player import LONG, Player
from table_reading import Table
from table_session import FAST_SETTINGS, Failure, Session, run_script, sanitizer_report, wait_for


def prepare(case):
    def make(s):
        if case == "missing-data-folder":
            shutil.rmtree(os.path.join(s.home, "data"))
        elif case == "data-folder-is-a-file":
            shutil.rmtree(s.data_dir)
            with open(s.data_dir, "wb") as f:
                f.write(b"not a folder\n")
        elif case == "settings-is-a-folder":
            os.makedirs(os.path.join(s.data_dir, "rovaset.osv"))
        elif case == "settings-is-a-named-pipe":
            os.mkfifo(os.path.join(s.data_dir, "rovaset.osv"))
        elif case == "read-only-data-folder":
            with open(os.path.join(s.data_dir, "rovaset.osv"), "wb") as f:
                f.write(FAST_SETTINGS)
            os.chmod(s.data_dir, 0o555)
        else:
            raise Failure("unknown case " + case)
    return make


# The cases whose settings cannot be read: the user is told as soon as the table is up.
SETTINGS_TOLD = ("data-folder-is-a-file", "settings-is-a-folder", "settings-is-a-named-pipe")


def main(program, shots, case):
    s = Session(program, shots, settings=None, prepare=prepare(case))
    try:
        p = Player(s, log=lambda line: None)
        if case in SETTINGS_TOLD:
            box = wait_for("the message box about the settings", p.message_box, LONG, 0.1)
            p.dismiss_box(box, "bad-input-" + case + "-told")
        p.wait_table()
        if p.message_box():
            raise Failure("a message box with nothing to say, or the same thing said twice")
        p.cut(keep=False)
        told_at_the_deal = []

        def dealt():
            box = p.message_box()
            if box:  # the deal file and the hand kept for a resume cannot be written: each said once, at the deal
                told_at_the_deal.append(box)
                p.dismiss_box(box, "bad-input-" + case + "-deal-told")
                return None
            shot = s.shot()
            t = Table(shot)
            try:
                t.measure_cards(shot)
            except Failure:
                return None
            return t if t.list_box(shot) else None
        p.table = wait_for("the deal and the declaration list", dealt, LONG * 2, 0.2)
        if case == "data-folder-is-a-file" and not told_at_the_deal:
            # The list may come up in the same step as the box, before the box is mapped.
            box = wait_for("the message box about the deal file", p.message_box, LONG, 0.1)
            told_at_the_deal.append(box)
            p.dismiss_box(box, "bad-input-" + case + "-deal-told")
        time.sleep(0.2)
        s.keep("bad-input-" + case, window="root")
        errors = s.stderr()
        if case == "missing-data-folder":
            deck = p.read_deal_file()
            if deck is None:
                raise Failure("the deal file was not written into the new data folder")
            if not os.path.isfile(os.path.join(s.data_dir, "rovaset.osv")):
                raise Failure("the settings were not written into the new data folder")
        elif case == "data-folder-is-a-file":
            if "deal file" not in errors:
                raise Failure("nothing said about the deal file that cannot be written:\n" + errors)
            if errors.count("Cannot write the deal file") != 1 or errors.count("Cannot save the match") > 1:
                raise Failure("the files that cannot be written were not said once each:\n" + errors)
            if len(told_at_the_deal) not in (1, 2):
                raise Failure("the files that cannot be written were shown %d times" % len(told_at_the_deal))
        elif case == "settings-is-a-folder":
            if "rovaset.osv" not in errors and "settings" not in errors.lower():
                raise Failure("nothing said about the settings file that is a folder:\n" + errors)
            if not os.path.isdir(os.path.join(s.data_dir, "rovaset.osv")):
                raise Failure("the folder in the settings file's place was removed")
        elif case == "settings-is-a-named-pipe":
            if "named pipe" not in errors:
                raise Failure("nothing said about the settings file that is a named pipe:\n" + errors)
            if not stat.S_ISFIFO(os.lstat(os.path.join(s.data_dir, "rovaset.osv")).st_mode):
                raise Failure("the named pipe in the settings file's place was replaced")
        s.close_window(s.table)
        code = s.wait_exit(LONG)
        errors = s.stderr()
        if case == "read-only-data-folder":
            os.chmod(s.data_dir, 0o755)
        if code != 0:
            raise Failure("the program ended with code %d:\n%s" % (code, errors))
        if sanitizer_report(errors):
            raise Failure("the sanitizers reported:\n" + errors)
        print("%s: the game went on; the program said:\n%s" % (case, errors.strip() or "(nothing)"))
        return 0
    except Failure as e:
        print("FAILED (%s): %s\nprogram's standard error:\n%s" % (case, e, s.stderr()), file=sys.stderr)
        return 1
    finally:
        if os.path.isdir(s.data_dir):
            os.chmod(s.data_dir, 0o755)
        s.stop()


if __name__ == "__main__":
    run_script(main, 3)
