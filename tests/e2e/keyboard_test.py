#!/usr/bin/env python3
"""Three whole hands from the keyboard alone, in a real window under Xvfb and a window manager.

No mouse: every action is a key through xdotool. The pack of seed 2044 deals the user a
"White" hand as the first player. Hand 1: the cut (Enter, Space), "White" from the list
(Tab, Up/Down, Enter), the exchange (Space on a hand card, Up to the pack, Space, O),
twelve tricks led with Enter, the result window's "Continua" (Enter). Hand 2, as the
dealer: the answer "Ok" to the computer's declaration and twelve tricks in which the
led suit must be followed (a refused card's message box closes with Escape). Hand 3:
a declaration of raised cards ("1^ same suit") and its tricks; on the result window F2 is
refused as "Nuova Partita" is while the game is undecided, and Enter goes on; "&Quit"
(Alt+Q) ends the program at the fourth deal. The focused card is found on screen by its
outline, which must stand on the card the keys walked to. At every phase the guidance line
under the table is read with tesseract and must say what that phase waits for: the cut,
the declaration, the answer, the exchange, a trick, a message box (the result window lies
over the table and its line). Screenshots of each stage are
kept in the folder given as the second argument.

With a third argument the table during the exchange, a hand card and the outlined pack card
raised, is saved there as a PNG picture (docs/images/keyboard.png).

usage: keyboard_test.py PROGRAM SHOTS_DIR [PICTURE]
"""

import shutil
import subprocess
import sys
import time

from table_player import LONG, Player
from table_reading import Table, suit
from table_session import (BOX_TITLE, CONVERT, GREEN, RESULT_TITLE, TESSERACT_ENV, Failure, Session, close_to, quit_by_menu,
                           reported, run_script, SKIP, wait_for)

FOCUS = (90, 200, 255)  # the focus outline over the table


def is_focus(colour, tolerance=20):
    """The outline's colour, or its smoothed edge over the green table."""
    r, g, b = colour
    t = b / 255.0
    return b > 60 and abs(r - FOCUS[0] * t) <= tolerance and abs(g - (GREEN[1] + (FOCUS[1] - GREEN[1]) * t)) <= tolerance


class FocusBlind:
    """A screenshot read as the other tests read it: the outline around the focused card, which
    lies on the table just outside the card, counts as table, so it moves no card's edges. Not
    over the declaration list at the right, whose selection is of a like blue."""

    def __init__(self, shot):
        self.shot, self.width, self.height, self.ppm = shot, shot.width, shot.height, shot.ppm

    def pixel(self, x, y):
        return self.shot.pixel(x, y)

    def is_green(self, x, y):
        return self.shot.is_green(x, y) or (x < 0.9 * self.width and is_focus(self.shot.pixel(x, y)))

    def save(self, path):
        self.shot.save(path)


def letters(text):
    return " ".join("".join(c if c.isalnum() else " " for c in text.lower()).split())


class KeyPlayer(Player):
    """A person at the table with the keyboard only."""

    def guidance(self):
        """The guidance line under the table, read with tesseract once the table stands still
        (a line read while it is repainted reads as half a sentence)."""
        shot = self.s.still_shot()
        table = Table(shot)
        top = table.top + table.height
        if shot.height - top < 8:
            return ""
        crop = subprocess.run([CONVERT, "ppm:-", "-crop", "%dx%d+0+%d" % (shot.width, shot.height - top, top), "+repage",
                               "-resize", "200%", "-colorspace", "Gray", "png:-"], input=shot.ppm,
                              capture_output=True, check=True).stdout
        out = subprocess.run(["tesseract", "stdin", "stdout", "--psm", "7"], input=crop, capture_output=True,
                             env=TESSERACT_ENV)
        return out.stdout.decode(errors="replace").strip()

    def expect_guidance(self, phase, words):
        """The guidance line says what the phase waits for (its words, read from the screen)."""
        seen = []

        def says():
            text = self.guidance()
            seen.append(text)
            return text if letters(words) in letters(text) else None
        try:
            text = wait_for("the guidance line of the %s" % phase, says, LONG, 0.2)
        except Failure:
            raise Failure("the guidance line of the %s does not say %r: read %r" % (phase, words, seen[-3:]))
        self.guidance_seen.append(phase)
        self.log("guidance (%s): %s" % (phase, text))

    def wait_deal(self, previous, keep=False):
        """As a person would: the new deal, once the names show who plays first."""
        wait_for("the deal file of a new deal", lambda: self.deal_stamp() not in (None, previous), LONG, 0.1)

        def told():
            shot = self.s.shot()
            self.table.measure_cards(shot)
            names = (self.table.name_colour(shot, 1), self.table.name_colour(shot, 2))
            return names in (("yellow", "white"), ("white", "yellow"))
        wait_for("the first player's name in yellow", told, LONG, 0.1)
        return Player.wait_deal(self, previous, keep)

    def keys(self, *keys):
        self.s.key(self.s.table, *keys)

    def focused_slot(self, shot):
        """The slot of the user's row whose card carries the focus outline along its top, or None."""
        t = self.table
        lift = t.card_h * 20 / t.ch  # a raised card stands 20 units higher
        best, hits = None, 0
        for s in range(1, 13):
            left = t.row_left + (s - 1) * t.card_w
            n = 0
            for top in (t.row_top, t.row_top - lift):
                for x in range(int(left + t.card_w * 0.2), int(left + t.card_w * 0.8), 2):
                    for y in range(int(top - 8), int(top)):
                        if close_to(shot.pixel(x, y), FOCUS, 40):
                            n += 1
            if n > hits:
                best, hits = s, n
        return best

    def walk_to(self, hand, slot):
        """Left/Right along the unplayed cards until the outline stands on the slot."""
        for _ in range(3):
            now = wait_for("the focus outline on the user's row", lambda: self.focused_slot(self.s.shot()), LONG, 0.1)
            if now == slot:
                return
            order = [s for s in range(1, 13) if not hand.played[s]]
            if now not in order:
                raise Failure("the outline stands on slot %d, whose card is played" % now)
            steps = order.index(slot) - order.index(now)
            self.keys(*(["Right"] * steps if steps > 0 else ["Left"] * -steps))
            wait_for("the focus outline to move from slot %d" % now,
                     lambda: self.focused_slot(self.s.shot()) not in (None, now), LONG, 0.1)
        raise Failure("the keys did not bring the outline to slot %d" % slot)

    def cut_by_keys(self):
        t = self.table
        top_x, top_y = t.px(400, 45)
        low_x, low_y = t.px(400, 560)
        previous = self.deal_stamp()
        while True:
            self.expect_guidance("cut", "Cut the pack")
            self.keys("Return")  # the computer's card
            wait_for("the computer's cut card", lambda: t.card_at(self.s.shot(), top_x, top_y), LONG, 0.1)
            self.keys("space")  # the user's

            def second():
                box = self.message_box()
                if box:
                    return ("tie", box)
                shot = self.s.shot()
                return ("cut", shot) if t.card_at(shot, low_x, low_y) else None
            what, thing = wait_for("the user's cut card", second, LONG, 0.1)
            time.sleep(0.2)
            box = thing if what == "tie" else self.message_box()
            if not box:
                self.s.keep("cut", thing)
                return previous
            self.log("a tie in the cut: Repeat, please (closed with Escape)")
            self.close_box_by_escape(box)

    def close_box_by_escape(self, box):
        self.expect_guidance("message box", "Read the message")
        self.s.key(box, "Escape")
        wait_for("the message box to close", lambda: box not in self.s.windows(BOX_TITLE), LONG)

    picture = None

    def choose_row(self, downs, what):
        """Tab to the list, up to its first offered entry, down past `downs` offered entries (the keys
        pass the "-----" ones), Enter; the list must go for good."""
        self.keys("Tab", *(["Up"] * 8), *(["Down"] * downs))
        time.sleep(0.3)
        self.s.keep("list-" + what.replace(" ", "-").replace("^", ""))
        self.keys("Return")
        t = self.table
        wait_for("the list to go away", lambda: t.list_box(self.s.shot()) is None, LONG, 0.05)
        time.sleep(0.3)
        if t.list_box(self.s.shot()) is not None:
            raise Failure("the declaration %s was refused" % what)
        self.log("declared %s" % what)

    def raise_by_keys(self, hand, slots):
        t = self.table
        for slot in slots:
            self.walk_to(hand, slot)
            self.keys("space")
            x, _ = t.slot_centre(slot)
            lifted_y = t.row_top - t.card_h * 0.15  # above the row: only a raised card covers it
            wait_for("slot %d to rise" % slot, lambda: t.card_at(self.s.shot(), x, lifted_y), LONG, 0.05)

    def exchange_by_keys(self, hand):
        t = self.table
        wait_for('the exchange\'s "OK"', lambda: t.ok_label(self.s.shot()), LONG, 0.1)
        self.expect_guidance("exchange", "Lift as many cards of the pack as of your hand")
        self.raise_by_keys(hand, [1])
        self.keys("Up", "space")  # the first card of the face-up pack
        self.expect_guidance("exchange", "lifted: 1 of your hand, 1 of the pack")
        shot = self.s.shot()
        self.s.keep("exchange", shot)
        if self.picture:
            shot.save(self.picture)
        self.keys("o")
        wait_for('the exchange to end ("OK" gone)', lambda: not t.ok_label(self.s.shot()), LONG, 0.1)
        self.log("exchanged slot 1 with the pack's first card")

    def play_by_keys(self, hand, cards):
        """Twelve tricks with Enter; a refused card (its message box closed by Escape) is
        followed by the next candidate, the led suit's colour first."""
        t = self.table
        for trick in range(1, 13):
            refused = set()
            while True:
                slot = self.next_slot(hand, cards, refused, trick)
                if trick == 1 and not refused:
                    self.expect_guidance("trick", "Play ")
                self.walk_to(hand, slot)
                self.keys("Return")
                outcome = self.wait_click_outcome(slot)
                if outcome == "played":
                    hand.played[slot] = True
                    break
                if outcome[0] == "refused":
                    if not self.kept_refusal:
                        self.kept_refusal = True
                        self.s.keep("follow-suit-box", window="root")
                    self.close_box_by_escape(outcome[1])
                    refused.add(slot)
                    self.log("trick %d: slot %d refused (must follow suit)" % (trick, slot))
            if trick == 1:
                self.s.keep("first-trick")
        self.log("twelve cards played")


def main(program, shots, picture=None):
    if not shutil.which("tesseract"):
        print("skipped: not installed: tesseract")
        return SKIP
    shutil.rmtree(shots, ignore_errors=True)
    started = time.monotonic()
    s = Session(program, shots, env={"ROV_SEED": "2044"}, window_manager=True)
    plain_shot = s.shot
    s.shot = lambda window=None: FocusBlind(plain_shot(window))
    with reported(s) as run:
        p = KeyPlayer(s, log=lambda line: print("%6.1f s  %s" % (time.monotonic() - started, line), flush=True))
        p.picture = picture
        p.guidance_seen = []
        s.keep("dealer-choice", p.wait_table())
        previous = p.cut_by_keys()
        for number in (1, 2, 3):
            hand = p.wait_deal(previous, keep=False)
            cards = list(hand.cards)
            p.wait_list()
            s.keep("deal-%d" % number)
            if hand.dealer == 1:
                p.expect_guidance("answer", "Answer Computer")
            else:
                p.expect_guidance("declaration", "Raise the cards of your declaration, then choose it in the list")
            if number == 1:
                if hand.dealer != 2 or not all(((c - 1) % 8 + 1) < 6 for c in cards):
                    raise Failure("seed 2044 no longer deals the user a White hand as the first player")
                p.choose_row(0, "White")
                p.exchange_by_keys(hand)
                # The hand is sorted again after the exchange: read the row's colours anew.
                cards = None
            elif hand.dealer == 1:
                # The answer to the computer's declaration: "Ok" is the first answer offered
                # (the computer of seed 2044 declares no White, which would offer White first).
                p.choose_row(0, "Ok")
            else:
                first = suit(cards[0])
                slots = [i + 1 for i, c in enumerate(cards) if suit(c) == first]
                p.raise_by_keys(hand, slots)
                p.choose_row(1, "1^ same suit")
            if cards is None:
                shot = s.still_shot()
                colours = [p.table.slot_colour(shot, i) for i in range(1, 13)]
                cards = [1 if c == "red" else 17 for c in colours]  # only the colour counts below
            p.play_by_keys(hand, cards)
            previous = p.stamp
            p.log("hand %d over" % number)
            window = p.wait_result(name="result-%d" % number)  # over the table and its guidance line
            if number == 3:
                # "Nuova Partita" is not offered while the game is undecided: F2 is refused as well.
                s.key(window, "F2")
                time.sleep(1)
                if window not in s.windows(RESULT_TITLE):
                    raise Failure("F2 started a new match that the result window does not offer")
            s.key(window, "Return")  # "Continua"
            wait_for("the result window to go away", lambda: window not in s.windows(RESULT_TITLE), LONG, 0.1)

        p.wait_deal(previous)
        s.keep("fourth-deal")
        wanted = ["cut", "declaration", "exchange", "trick", "message box", "answer"]
        missing = [w for w in wanted if w not in p.guidance_seen]
        if missing:
            raise Failure("the guidance line was not read at: %s" % ", ".join(missing))
        quit_by_menu(s, LONG)
        print("keyboard run: %.1f s" % (time.monotonic() - started))
        return 0
    return run.code


if __name__ == "__main__":
    run_script(main, 3 if len(sys.argv) == 4 else 2)
