#!/usr/bin/env python3
"""The hint in a real window under Xvfb.

During the declaration the test chooses "Help" > "Hint" from the menu bar and finds the
hint on screen: the entry the Expert would choose selected in the list, the cards to raise
outlined; it raises those cards, chooses that entry and the declaration is accepted. In the
first trick it presses the key H until it is the user's turn, finds the one outlined card,
plays it and the card is taken. With a third argument the table showing the declaration's
hint is saved there as a PNG picture (docs/images/hint.png).

usage: hint_test.py PROGRAM SHOTS_DIR [PICTURE]
"""

import shutil
import sys
import time

from table_player import LONG, Player
from table_session import Failure, Session, quit_by_menu, reported, run_script, wait_for


def is_yellow(colour):
    r, g, b = colour
    return r > 200 and g > 170 and b < 90


def outlined_slots(t, shot):
    """The slots of the user's row whose card has the hint's outline along its top edge."""
    slots = []
    for s in range(1, 13):
        left = t.row_left + (s - 1) * t.card_w
        xs = [left + t.card_w * f for f in (0.3, 0.5, 0.7)]
        if all(any(is_yellow(shot.pixel(x, t.row_top + dy)) for dy in (-2, -1, 0, 1, 2)) for x in xs):
            slots.append(s)
    return slots


def selected_row(p, shot, box):
    rows = p.table.list_rows(shot, box)
    if not rows:
        raise Failure("no entry of the declaration list is selected")
    return rows


def is_white(cards):
    return all(((c - 1) % 8 + 1) < 6 for c in cards)  # no Jack, Queen or King


def main(program, shots, picture=None):
    shutil.rmtree(shots, ignore_errors=True)
    started = time.monotonic()
    s = Session(program, shots)
    with reported(s) as run:
        p = Player(s, log=lambda line: print("%6.1f s  %s" % (time.monotonic() - started, line), flush=True))
        p.wait_table()
        previous = p.cut(keep=False)
        hand = p.wait_deal(previous, keep=False)
        t = p.table

        # --- the declaration: the menu entry ---------------------------------------------
        p.selected_entry = 0
        shot, box = p.wait_list()
        first0, end0 = selected_row(p, shot, box)
        height = end0 - first0
        before = outlined_slots(t, shot)
        s.open_menu("alt+h")
        s.key(s.table, "h")

        def hinted():
            now = s.shot()
            rows = selected_row(p, now, box)
            cards = [x for x in outlined_slots(t, now) if x not in before]
            return (now, rows, cards) if cards or rows[0] != first0 else None
        try:
            shot, rows, cards = wait_for("the hint in the declaration", hinted, LONG, 0.1)
        except Failure:
            if not is_white(hand.cards):
                raise
            shot, rows, cards = s.shot(), (first0, end0), []  # "White", the list's first entry, no cards
        entry = round((rows[0] - first0) / height)
        s.keep("hint-declaration", shot)
        if picture:
            shot.save(picture)
        p.log("hint: entry %d, cards in slots %s" % (entry, cards))
        for slot in cards:
            x, y = t.slot_centre(slot)
            s.click(x, y)
            lifted_y = t.row_top - t.card_h * 0.15
            wait_for("slot %d to rise" % slot, lambda: t.card_at(s.shot(), x, lifted_y), LONG, 0.05)
        p.selected_entry = entry
        p.choose_entry(s.shot(), box, entry)
        wait_for("the list to go away", lambda: t.list_box(s.shot()) is None, LONG, 0.05)
        time.sleep(0.3)
        if t.list_box(s.shot()) is not None:
            raise Failure("the hinted declaration (entry %d, slots %s) was refused" % (entry, cards))
        p.log("the hinted declaration was accepted")

        # --- the first trick: the key H ------------------------------------------------
        deadline = time.monotonic() + LONG
        shot = None
        while time.monotonic() < deadline:
            if p.message_box():
                raise Failure("a message box came up during the declarations")
            s.key(s.table, "h")
            time.sleep(0.4)
            shot = s.shot()
            slots = outlined_slots(t, shot)
            if slots:
                break
        else:
            raise Failure("no hint came in the first trick")
        if len(slots) != 1:
            raise Failure("the trick's hint outlines slots %s, not one card" % slots)
        s.keep("hint-trick", shot)
        slot = slots[0]
        x, y = t.slot_centre(slot)
        s.click(x, y)
        outcome = p.wait_click_outcome(slot, timeout=3)
        if outcome != "played":
            raise Failure("the hinted card in slot %d was not taken: %s" % (slot, outcome))
        p.log("played the hinted card of slot %d" % slot)

        quit_by_menu(s, LONG)
        print("hint run: %.1f s" % (time.monotonic() - started))
        return 0
    return run.code


if __name__ == "__main__":
    if len(sys.argv) == 4:
        sys.exit(main(*sys.argv[1:4]))
    run_script(main, 2)
