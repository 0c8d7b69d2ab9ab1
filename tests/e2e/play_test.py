#!/usr/bin/env python3
"""The whole game as a person meets it, in a real window under Xvfb.

The program starts with a fresh data folder holding the fastest game rate; the test cuts
the pack, follows the deal, declares, plays two whole hands by clicking the card places
(one as the first player, one as the dealer: the deal passes), goes on from the result
window with "Continua" and ends the program with "&Quit". Screenshots of each stage are
kept in the folder given as the second argument.

usage: play_test.py PROGRAM SHOTS_DIR
"""

import shutil
import time

from table_player import LONG, Player
from table_session import Failure, Session, quit_by_menu, reported, run_script


def main(program, shots):
    shutil.rmtree(shots, ignore_errors=True)
    started = time.monotonic()
    s = Session(program, shots)
    with reported(s) as run:
        p = Player(s, log=lambda line: print("%6.1f s  %s" % (time.monotonic() - started, line), flush=True))
        s.keep("dealer-choice", p.wait_table())
        previous = p.cut()
        dealers = []
        for number in (1, 2):
            hand = p.wait_deal(previous)
            dealers.append(hand.dealer)
            p.declare(hand)
            p.play_hand(hand)
            result = p.wait_result(name="result-%d" % number)
            previous = p.stamp
            p.log("hand %d over" % number)
            p.choose_continue(result)
        if dealers[0] == dealers[1]:
            raise Failure("the deal did not pass to the other player: dealer %d twice" % dealers[0])

        # The third hand is dealt; "&Quit" on the table's menu bar ends the program.
        p.wait_deal(previous, keep=False)
        s.keep("third-deal")
        quit_by_menu(s, LONG)
        p.log("ended with code 0")
        print("end-to-end run: %.1f s" % (time.monotonic() - started))
        return 0
    return run.code


if __name__ == "__main__":
    run_script(main, 2)
