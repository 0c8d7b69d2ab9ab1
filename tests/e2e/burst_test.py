#!/usr/bin/env python3
"""Clicks that reach the program together, in a real window under Xvfb.

The program is held (SIGSTOP) while two cards of the hand are clicked and let go again
(SIGCONT), so both clicks reach it in one batch, as on a loaded machine. The user deals
the first hand (a fixed seed): in every trick the computer leads, and the burst is a
card of the led card's colour followed by one of the other colour. The first is taken
or refused by the rule; the second must never be taken with it: exactly one card leaves
the hand (or a refusal's box comes and none does), and the hand ends with the twelfth
card and the result window. In the next hand the user leads: two cards clicked together,
one card played. "&Quit" then ends the program with code 0.

usage: burst_test.py PROGRAM SHOTS_DIR
"""

import os
import shutil
import signal
import time

from table_player import LONG, Player
from table_reading import is_red
from table_session import Failure, Session, quit_by_menu, reported, run_script, wait_for

SEED = "3"  # the shuffles from this seed make the user the dealer of the first hand


def colour_of(card):
    return "red" if is_red(card) else "black"


class Burster:
    def __init__(self, session, player, log):
        self.s, self.p, self.log = session, player, log
        self.bursts = 0

    def burst(self, slots):
        """Clicks the slots' cards while the program is held, then lets it go."""
        t = self.p.table
        os.kill(self.s.proc.pid, signal.SIGSTOP)
        try:
            for slot in slots:
                x, y = t.slot_centre(slot)
                self.s.xdotool("mousemove", int(x), int(y), "click", 1)
        finally:
            os.kill(self.s.proc.pid, signal.SIGCONT)
        self.bursts += 1

    def shown(self, slot, shot):
        return self.p.table.card_at(shot, *self.p.table.slot_centre(slot))

    def outcome(self, hand, slots):
        """After a burst: the slots whose card left the hand, and a refusal's box if one came."""
        def settled():
            box = self.p.message_box()
            shot = self.s.shot()
            gone = [s for s in slots if not self.shown(s, shot)]
            return (gone, box) if gone or box else None
        try:
            gone, box = wait_for("a card to leave the hand or a box", settled, 1.5, 0.05)
        except Failure:
            return [], None  # the clicks came while the table was locked
        time.sleep(0.5)  # a second card taken would be gone by now
        shot = self.s.shot()
        return [s for s in slots if not self.shown(s, shot)], self.p.message_box() or box

    def wait_clear(self):
        """Waits until the last trick has been taken from the middle of the table."""
        t = self.p.table

        def clear():
            shot = self.s.shot()
            for player in (1, 2):
                x, y, w, h = t.trick_rect(player)
                if t.card_at(shot, x + w / 2, y + h / 2):
                    return False
            return True
        wait_for("the middle of the table to clear", clear, LONG, 0.05)

    def wait_led(self):
        """Waits until the computer's card of the trick lies face up and the user's turn is open."""
        p = self.p
        self.wait_clear()
        led = wait_for("the computer's card of the trick", lambda: p.led_colour(self.s.shot()), LONG, 0.05)
        time.sleep(0.4)  # the program's pause after its card
        return led

    def play_single(self, hand, candidates):
        """Plays one of the candidates by single clicks, dismissing refusals."""
        for slot in candidates:
            x, y = self.p.table.slot_centre(slot)
            self.s.click(x, y)
            outcome = self.p.wait_click_outcome(slot, timeout=1.5)
            if outcome == "played":
                return slot
            if outcome != "locked":
                self.p.dismiss_box(outcome[1])
        return None

    def follow_trick(self, hand, trick):
        led = self.wait_led()
        unplayed = [s for s in range(1, 13) if not hand.played[s]]
        same = [s for s in unplayed if colour_of(hand.cards[s - 1]) == led]
        other = [s for s in unplayed if colour_of(hand.cards[s - 1]) != led]
        pair = [same[0], other[0]] if same and other else unplayed[:2]
        if len(pair) < 2:
            slot = self.play_single(hand, unplayed)
            if slot is None:
                raise Failure("trick %d: the last card was not taken" % trick)
            hand.played[slot] = True
            return
        for attempt in range(6):
            self.burst(pair)
            gone, box = self.outcome(hand, pair)
            if len(gone) > 1:
                raise Failure("trick %d: two cards left the hand from one burst (slots %s)" % (trick, gone))
            if box and gone:
                raise Failure("trick %d: slot %d left the hand and a refusal came too" % (trick, gone[0]))
            if gone:
                if gone[0] != pair[0]:
                    raise Failure("trick %d: the second card of the burst was taken, not the first" % trick)
                hand.played[gone[0]] = True
                self.log("trick %d: burst %s, slot %d played" % (trick, pair, gone[0]))
                if trick == 1:
                    self.s.keep("after-burst")
                return
            if box:
                self.log("trick %d: burst %s, the first refused (must follow suit)" % (trick, pair))
                if trick <= 3:
                    self.s.keep("burst-refused", window="root")
                self.p.dismiss_box(box)
                slot = self.play_single(hand, [s for s in unplayed if s != pair[0]])
                if slot is None:
                    raise Failure("trick %d: no card of the hand was taken" % trick)
                hand.played[slot] = True
                return
            time.sleep(0.3)  # the table was still locked: the same burst again
        raise Failure("trick %d: the bursts were never taken" % trick)

    def lead_trick(self, hand, trick):
        self.wait_clear()
        time.sleep(0.4)  # the program's pause before the lead
        unplayed = [s for s in range(1, 13) if not hand.played[s]]
        pair = unplayed[:2]
        for attempt in range(6):
            self.burst(pair)
            gone, box = self.outcome(hand, pair)
            if box:
                raise Failure("trick %d: a box came for a lead" % trick)
            if len(gone) > 1:
                raise Failure("trick %d: two cards left the hand from one burst (slots %s)" % (trick, gone))
            if gone:
                hand.played[gone[0]] = True
                self.log("lead %d: burst %s, slot %d played" % (trick, pair, gone[0]))
                return
            time.sleep(0.3)
        raise Failure("lead %d: the bursts were never taken" % trick)


def main(program, shots):
    shutil.rmtree(shots, ignore_errors=True)
    started = time.monotonic()
    s = Session(program, shots, env={"ROV_SEED": SEED})
    with reported(s) as run:
        p = Player(s, log=lambda line: print("%6.1f s  %s" % (time.monotonic() - started, line), flush=True))
        b = Burster(s, p, p.log)
        p.wait_table()
        previous = p.cut(keep=False)
        hand = p.wait_deal(previous, keep=False)
        if hand.dealer != 1:
            raise Failure("the seed %s no longer makes the user the first dealer" % SEED)
        p.declare(hand, keep=False)
        for trick in range(1, 13):
            b.follow_trick(hand, trick)
        result = p.wait_result(name="result")
        previous = p.stamp
        p.choose_continue(result)

        hand = p.wait_deal(previous, keep=False)
        p.declare(hand, keep=False)
        for trick in (1, 2):
            b.lead_trick(hand, trick)
        s.keep("second-hand-leads")

        quit_by_menu(s, LONG)
        print("bursts: %d, ended with code 0 after %.1f s" % (b.bursts, time.monotonic() - started))
        return 0
    return run.code


if __name__ == "__main__":
    run_script(main, 2)
