#!/usr/bin/env python3
"""A match killed in the middle of a trick and taken up again inside that hand.

The first run cuts, declares and plays three tricks by clicking, and is killed (SIGKILL)
just after the user's card of the fourth trick: the saved match is as it was written when
that trick began. The second run, in the same home, asks whether to resume; Return answers
Yes, and the table must show the same hand at the start of the fourth trick: the three
cards played gone from their slots, the other nine where they were, each of its colour,
and the nine backs of the computer's cards. The user then plays the hand out to its result.

usage: resume_in_hand_test.py PROGRAM SHOTS_DIR
"""

import os
import shutil
import sys
import time

from table_player import LONG, Player
from table_reading import is_red
from table_session import BOX_TITLE, Failure, Session, quit_by_menu, reported, run_script, sanitizer_report, wait_for

KILLED_IN = 4  # the trick the program is killed in


def first_run(s):
    p = Player(s, log=lambda line: None)
    p.wait_table()
    previous = p.cut(keep=False)
    hand = p.wait_deal(previous, keep=False)
    p.declare(hand, keep=False)
    p.play_hand(hand, keep=False, tricks=range(1, KILLED_IN))
    before = [slot for slot in range(1, 13) if hand.played[slot]]
    # The user's card of the next trick, and at once the kill.
    p.play_hand(hand, keep=False, tricks=[KILLED_IN], on_trick=lambda trick: s.proc.kill())
    s.proc.wait()
    kept = s.file("partita")
    if not kept.startswith(b"Rovagnolo saved match\nversion 2\n"):
        raise Failure("the match killed in a trick was kept as %r" % kept[:60])
    if ("\ntricks %d " % (KILLED_IN - 1)).encode() not in kept:
        raise Failure("the kept hand does not hold the %d tricks played" % (KILLED_IN - 1))
    # The card of the unfinished trick goes back into the hand: the hand stood at that trick's start.
    for slot in range(1, 13):
        hand.played[slot] = slot in before
    s.keep_home = True
    return hand, p.table


def row_as_known(t, shot, hand):
    """What differs between the user's row on the screen and the hand as the person knows it."""
    wrong = []
    for slot in range(1, 13):
        x, y = t.slot_centre(slot)
        shown = t.card_at(shot, x, y)
        if hand.played[slot]:
            if shown:
                wrong.append("slot %d shows a card, played before the kill" % slot)
            continue
        if not shown:
            wrong.append("slot %d is empty" % slot)
        elif t.slot_colour(shot, slot) != ("red" if is_red(hand.cards[slot - 1]) else "black"):
            wrong.append("slot %d shows another card than %d" % (slot, hand.cards[slot - 1]))
    backs = sum(1 for slot in range(1, 13) if t.card_at(shot, *t.computer_slot_centre(slot)))
    x, y, w, h = t.trick_rect(2)
    led = t.card_at(shot, x + w / 2, y + h / 2)
    # The computer, when it leads, may have led the trick again already: one back fewer, its card shown.
    if backs != 12 - (KILLED_IN - 1) - (1 if led and hand.dealer == 1 else 0):
        wrong.append("%d backs along the top%s" % (backs, " and a card led" if led else ""))
    return wrong


def second_run(s, hand, table):
    p = Player(s, log=lambda line: None)
    box = wait_for("the question whether to resume", p.message_box, LONG, 0.1)
    s.keep("question", window="root")
    s.key(box, "Return")  # Yes
    wait_for("the question to close", lambda: box not in s.windows(BOX_TITLE), LONG)
    # The same screen and the same maximised window as the first run: its places, measured
    # on the full row of the deal (three of the resumed row's places are empty).
    p.table = t = table

    def same_hand():
        shot = s.still_shot()
        return shot if not row_as_known(t, shot, hand) else None
    try:
        shot = wait_for("the same hand at the start of trick %d" % KILLED_IN, same_hand, LONG, 0.2)
    except Failure:
        shot = s.still_shot()
        s.keep("resumed-hand", shot)
        raise Failure("the resumed table is not the hand killed: " + "; ".join(row_as_known(t, shot, hand)))
    s.keep("resumed-hand", shot)
    p.play_hand(hand, keep=False, tricks=range(KILLED_IN, 13))
    window = p.wait_result(keep=False)
    s.keep("resumed-result", window="root")
    quit_by_menu(s, LONG)
    errors = s.stderr()
    if sanitizer_report(errors):
        raise Failure("the sanitizers reported:\n" + errors)
    print("resumed inside the hand: the same cards at trick %d, played out to the result" % KILLED_IN)


def main(program, shots):
    s = Session(program, os.path.join(shots, "first"), window_manager=True)
    hand = table = None
    with reported(s) as run:
        hand, table = first_run(s)
    if run.code:
        return run.code
    try:
        again = Session(program, os.path.join(shots, "second"), settings=None, window_manager=True, home=s.home)
    except Failure as e:
        shutil.rmtree(s.home, ignore_errors=True)
        print("FAILED: the second start: %s" % e, file=sys.stderr)
        return 1
    with reported(again) as run:
        second_run(again, hand, table)
    return run.code


if __name__ == "__main__":
    run_script(main, 2)
