#!/usr/bin/env python3
"""Closing the program in every phase of a hand, as a person does with the close box.

The program is brought to the phase by real input, then the close box of the table
window (or of the result window) is used: the program must end with exit code 0 and no
sanitizer report. The time from the close to the end is printed.

usage: close_test.py PROGRAM SHOTS_DIR PHASE
PHASE: dealer-choice, deal, declaration-list, trick, taking, result-wait,
       result-wait-table, message-box, exchange
"""

import sys
import time

from table_player import LONG, Player
from table_reading import rank
from table_session import Failure, Session, run_script, sanitizer_report, wait_for

# The shuffles from this seed (ROV_SEED) deal the first hand with the computer as the
# dealer and the user holding no Jack, Queen or King and no poker: the user declares
# "White", and the exchange waits for its "OK".
WHITE_SEED = "2044"


def is_back(colour):
    r, g, b = colour
    return b > r + 60 and b > g + 30


def to_dealt(p):
    p.wait_table()
    previous = p.cut(keep=False)
    return p.wait_deal(previous, keep=False)


def to_result(p):
    hand = to_dealt(p)
    p.declare(hand, keep=False)
    p.play_hand(hand, keep=False)
    return p.wait_result(keep=False)


def choose_replay(p, window):
    """"Ripeti ultima mano": the second item of "&Partita", by keyboard from the last one."""
    p.s.open_menu("alt+p", window=window)
    p.s.key(window, "Up", "Up", "Return")


def reach(phase, p):
    """Brings the program to the phase; returns the window to close."""
    s = p.s
    if phase == "dealer-choice":
        p.wait_table()
        return s.table
    if phase == "deal":
        p.wait_table()
        t = p.table
        x, y = t.centre()
        s.click(x, y)
        wait_for("the computer's cut card", lambda: t.card_at(s.shot(), *t.px(400, 45)), LONG, 0.1)
        s.click(x, y)
        # The first card of the deal lands at the left end of a row: the middle of its place
        # (a card is 46.53 units wide; its picture may be narrower, centred in its place).
        left_x, _ = t.px(400 - 5.5 * 46.53, 0)

        def dealing():
            box = p.message_box()
            if box:  # a tie: cut again
                p.dismiss_box(box)
                s.click(x, y)
                wait_for("the computer's cut card", lambda: t.card_at(s.shot(), *t.px(400, 45)), LONG, 0.1)
                s.click(x, y)
                return False
            shot = s.shot()
            return t.card_at(shot, left_x, t.px(0, 45)[1]) or t.card_at(shot, left_x, t.px(0, 560)[1])
        wait_for("the deal to begin", dealing, LONG, 0.05)
        return s.table
    if phase == "declaration-list":
        to_dealt(p)
        p.wait_list()
        return s.table
    if phase in ("trick", "taking"):
        hand = to_dealt(p)
        p.declare(hand, keep=False)
        t = p.table
        seen = {}
        # Play until a card lies in the middle (a trick), or until its back slides (the taking).
        deadline = time.monotonic() + LONG
        while time.monotonic() < deadline:
            shot = s.shot()
            for player in (1, 2):
                x, y, w, h = t.trick_rect(player)
                colour = shot.pixel(x + w / 2, y + h / 2)
                if phase == "trick" and t.card_at(shot, x + w / 2, y + h / 2) and not is_back(colour):
                    return s.table
                if phase == "taking" and is_back(colour):
                    return s.table
            if not seen.get("clicked"):
                # Offer cards left to right until one is taken; the computer then answers or leads.
                for slot in range(1, 13):
                    s.click(*t.slot_centre(slot))
                    outcome = p.wait_click_outcome(slot, 0.3)
                    if outcome == "played":
                        seen["clicked"] = True
                        break
                    if outcome != "locked":
                        p.dismiss_box(outcome[1])
                    else:
                        break
            time.sleep(0.02)
        raise Failure("never saw the %s phase" % phase)
    if phase in ("result-wait", "result-wait-table"):
        window = to_result(p)
        return window if phase == "result-wait" else s.table
    if phase == "message-box":
        window = to_result(p)
        s.write_file("dati", b"garbage\r\n" * 32)
        choose_replay(p, window)
        wait_for("the message about the damaged deal file", p.message_box, LONG, 0.05)
        return s.table
    if phase == "exchange":
        hand = to_dealt(p)
        if hand.dealer != 2 or any(rank(c) > 10 for c in hand.cards):
            raise Failure("the seed %s no longer deals the user a White hand as the first player" % WHITE_SEED)
        # On a loaded machine a click can land before the list takes input: while
        # the list still stands, choose again.
        for attempt in range(4):
            shot, box = p.wait_list()
            p.selected_entry = 0
            p.choose_entry(shot, box, 0)
            try:
                wait_for("the exchange's OK", lambda: p.table.ok_label(s.shot()), LONG / 4, 0.05)
                break
            except Failure:
                if attempt == 3 or p.table.list_box(s.shot()) is None:
                    raise
        return s.table
    raise Failure("unknown phase " + phase)


def main(program, shots, phase):
    s = Session(program, shots, env={"ROV_SEED": WHITE_SEED} if phase == "exchange" else None)
    try:
        p = Player(s, log=lambda line: None)
        window = reach(phase, p)
        s.keep("close-" + phase, window="root")
        started = time.monotonic()
        s.close_window(window)
        code = s.wait_exit(LONG)
        elapsed = time.monotonic() - started
        errors = s.stderr()
        if code != 0:
            raise Failure("closing in %s ended the program with code %d:\n%s" % (phase, code, errors))
        if sanitizer_report(errors):
            raise Failure("the sanitizers reported:\n" + errors)
        which = "result window" if window != s.table else "table window"
        print("closing the %s in phase %s: ended with code 0 after %.1f ms" % (which, phase, elapsed * 1000))
        return 0
    except Failure as e:
        try:
            s.keep("close-%s-failure" % phase, window="root")
        except Exception:
            pass
        print("FAILED (%s): %s\nprogram's standard error:\n%s" % (phase, e, s.stderr()), file=sys.stderr)
        return 1
    finally:
        s.stop()


if __name__ == "__main__":
    run_script(main, 3)
