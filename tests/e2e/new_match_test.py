#!/usr/bin/env python3
"""A new match from the table in a real window under Xvfb with openbox.

At the cut, F2 cuts again with no question: nothing is lost yet. Once the cards are dealt,
F2 twice in quick succession asks once, "Abandon this match?"; No (Escape) leaves the same
hand on the table, in the middle of a maximise and a restore of the window. "Partita" >
"Nuova partita" then asks again and Yes brings a new match's dealer choice (an empty row,
the pack in the middle), the saved match goes and the statistics count the match as played
and lost.

usage: new_match_test.py PROGRAM SHOTS_DIR [SCREEN]
"""

import os
import re
import shutil
import time

from table_player import LONG, Player
from table_session import BOX_TITLE, Failure, Session, quit_by_menu, reported, run_script, wait_for


def main(program, shots, screen="1280x1024"):
    shutil.rmtree(shots, ignore_errors=True)
    s = Session(program, shots, screen=screen, window_manager=True)
    with reported(s) as run:
        p = Player(s, log=lambda line: None)
        p.wait_table()
        t = p.table

        def row_cards(shot):
            return [x for x in range(1, 13) if t.card_at(shot, *t.slot_centre(x))]

        def at_the_cut():
            shot = s.shot()
            return shot if not row_cards(shot) and t.card_at(shot, *t.centre()) else None

        # At the cut nothing is asked.
        s.key(s.table, "F2")
        time.sleep(1)
        if s.windows(BOX_TITLE):
            raise Failure("F2 at the cut asked a question: nothing is lost there")
        wait_for("the dealer choice", lambda: t.card_at(s.shot(), *t.centre()) or None, LONG, 0.1)

        previous = p.cut(keep=False)
        hand = p.wait_deal(previous, keep=False)
        dealt = s.shot()

        # Twice quickly: one question.
        s.xdotool("key", "--window", str(s.table), "F2", "F2")
        box = s.find_window(BOX_TITLE, LONG)
        time.sleep(0.5)
        if len(s.windows(BOX_TITLE)) != 1:
            raise Failure("two quick F2 opened %d questions" % len(s.windows(BOX_TITLE)))
        s.keep("new-match-question", window="root")
        s.set_maximised(False)
        time.sleep(0.5)
        s.set_maximised(True)
        time.sleep(0.5)
        s.key(box, "Escape")
        wait_for("the question gone", lambda: not s.windows(BOX_TITLE) or None, LONG, 0.1)
        time.sleep(0.5)
        if p.deal_stamp() != p.stamp or row_cards(s.shot()) != list(range(1, 13)):
            raise Failure("No to the question did not leave the hand as it was")
        if not os.path.exists(os.path.join(s.data_dir, "dati")):
            raise Failure("the deal file went")

        # "Partita" > "Nuova partita", and Yes.
        s.open_menu("alt+p")
        s.xdotool("key", "n")
        box = s.find_window(BOX_TITLE, LONG)
        s.key(box, "alt+y")
        shot = wait_for("a new match's dealer choice", at_the_cut, LONG, 0.1)
        s.keep("new-match-cut", shot)
        if shot.data == dealt.data:
            raise Failure("the table did not change")
        stats = wait_for("the statistics file", lambda: s.file("statistics") if os.path.exists(
            os.path.join(s.data_dir, "statistics")) else None, LONG, 0.1)
        if not re.search(rb"\nmatches 1 0\n", stats):
            raise Failure("the abandoned match is not counted as lost: %r" % stats[:120])
        if os.path.exists(os.path.join(s.data_dir, "partita")):
            raise Failure("the abandoned match is still kept")

        # The new match plays: its cut deals a hand.
        p.wait_deal(p.cut(keep=False), keep=False)
        quit_by_menu(s, LONG)
        print("new match: dealer %d abandoned, a new match dealt" % hand.dealer)
        return 0
    return run.code


if __name__ == "__main__":
    run_script(main, 3)
