"""A person at the table: cuts the pack, follows the deal, declares and plays whole hands
by clicking, and goes on from the result window. What it knows it reads from the
screen and from the deal file, as a person with a good memory would.
"""

import os
import time

from table_reading import Table, is_red, parse_deal_file, user_hand, SUITS
from table_session import BOX_TITLE, RESULT_TITLE, Failure, wait_for

LONG = 60  # seconds: generous, for slow builds with the sanitizers


class Hand:
    """What the person knows about the hand in play."""

    def __init__(self, deck, dealer, cards):
        self.deck, self.dealer, self.cards = deck, dealer, cards
        self.played = [False] * 13  # by slot 1..12

    def adversary(self):
        return 1 if self.dealer == 2 else 2


class Player:
    def __init__(self, session, log=print):
        self.s = session
        self.log = log
        self.table = None
        self.deal_file = None
        self.boxes_seen = []

    # --- the dealer choice -----------------------------------------------------------------
    def wait_table(self):
        def pack_shown():
            shot = self.s.shot()
            try:
                table = Table(shot)
            except Failure:
                return None  # mapped but not painted yet: a busy machine paints later
            x, y = table.centre()
            return (table, shot) if table.card_at(shot, x, y) else None
        self.table, shot = wait_for("the pack in the middle of the table", pack_shown, LONG, 0.1)
        return shot

    def message_box(self):
        found = self.s.windows(BOX_TITLE)
        return found[0] if found else None

    def dismiss_box(self, box, name=None):
        if name:
            self.s.keep(name, window="root")
        self.boxes_seen.append(box)
        self.s.key(box, "Return")
        wait_for("the message box to close", lambda: box not in self.s.windows(BOX_TITLE), LONG)

    def cut(self, keep=True):
        """Clicks the pack twice (again after "Repeat, please") until the deal has been written."""
        t = self.table
        x, y = t.centre()
        top_x, top_y = t.px(400, 45)
        low_x, low_y = t.px(400, 560)
        previous = self.deal_stamp()
        while True:
            self.s.click(x, y)
            wait_for("the computer's cut card", lambda: t.card_at(self.s.shot(), top_x, top_y), LONG, 0.1)
            # A second click on the pack once the first has been taken.
            self.s.click(x, y)

            def second():
                box = self.message_box()
                if box:
                    return ("tie", box)
                shot = self.s.shot()
                return ("cut", shot) if t.card_at(shot, low_x, low_y) else None
            what, thing = wait_for("the user's cut card", second, LONG, 0.1)
            if what == "tie":
                self.log("a tie in the cut: Repeat, please")
                self.dismiss_box(thing, "cut-tie" if keep else None)
                continue
            # Maybe the tie box comes just after the card is drawn.
            time.sleep(0.2)
            box = self.message_box()
            if box:
                self.log("a tie in the cut: Repeat, please")
                self.dismiss_box(box, "cut-tie" if keep else None)
                continue
            if keep:
                self.s.keep("cut", thing)
            return previous

    def read_deal_file(self):
        try:
            return self.s.file("dati")
        except OSError:
            return None

    def deal_stamp(self):
        """When and as what the deal file was last written (it is replaced whole at each deal)."""
        try:
            st = os.stat(os.path.join(self.s.data_dir, "dati"))
        except OSError:
            return None
        return st.st_ino, st.st_mtime_ns, st.st_size

    # --- the deal --------------------------------------------------------------------------
    def wait_deal(self, previous, keep=True):
        """Waits until a new deal has been written; reads the dealer from the names and the hand."""
        def written():
            stamp = self.deal_stamp()
            return stamp if stamp is not None and stamp != previous else None
        self.stamp = wait_for("the deal file of a new deal", written, LONG, 0.1)
        data = self.read_deal_file()  # complete once it is there: it is written whole
        deck = parse_deal_file(data)
        if deck is None:
            raise Failure("the deal file is not a pack of 32 distinct cards: %r" % data[:200])
        self.deal_file = data
        shot = self.s.still_shot()  # the dealt hands drawn
        t = self.table
        t.measure_cards(shot)
        names = (t.name_colour(shot, 1), t.name_colour(shot, 2))
        if names == ("yellow", "white"):
            dealer = 2  # the user's name is highlighted: the user is the first player
        elif names == ("white", "yellow"):
            dealer = 1
        else:
            raise Failure("cannot tell the first player from the names' colours %s" % (names,))
        cards = user_hand(deck, dealer)
        hand = Hand(deck, dealer, cards)
        # The screen shows the hand the deal file says: twelve cards, each of its suit's colour,
        # and twelve backs along the top.
        for s in range(1, 13):
            shown = t.slot_colour(shot, s)
            wanted = "red" if is_red(cards[s - 1]) else "black"
            if shown != wanted:
                raise Failure("slot %d shows a %s card, the deal file says %d (%s)" % (s, shown, cards[s - 1], wanted))
            if not t.card_at(shot, *t.computer_slot_centre(s)):
                raise Failure("no card back in the computer's slot %d" % s)
        self.log("dealt: dealer %d, the user holds %s" % (dealer, cards))
        if keep:
            self.s.keep("deal", shot)
        return hand

    # --- the declarations ------------------------------------------------------------------
    def wait_list(self):
        def shown():
            shot = self.s.shot()
            box = self.table.list_box(shot)
            return (shot, box) if box else None
        return wait_for("the declaration list", shown, LONG, 0.1)

    def choose_entry(self, shot, box, index):
        rows = self.table.list_rows(shot, box)
        left, top, right, bottom = box
        if rows:
            first, end = rows
            height = end - first
            # The highlighted entry is the list's selection; at the first offer of a hand that is entry 0.
            y0 = first - self.selected_entry * height
        else:
            height = (bottom - top - 4) / 8.0
            y0 = top + 2
        y = y0 + (index + 0.5) * height
        if y >= bottom - 2:
            raise Failure("entry %d of the list lies below its visible part" % index)
        self.s.click(left + (right - left) * 0.4, y)
        self.selected_entry = index

    def declare(self, hand, keep=True):
        """Declares as the first player (a suit sum of the first card), or answers "Ok" as the dealer."""
        self.selected_entry = 0
        shot, box = self.wait_list()
        t = self.table
        if hand.dealer == 2:
            x, y = t.slot_centre(1)
            self.s.click(x, y)
            lifted_y = t.row_top - t.card_h * 0.15  # above the row: only a raised card covers it
            wait_for("the first card to rise", lambda: t.card_at(self.s.shot(), x, lifted_y), LONG, 0.05)
            shot = self.s.shot()
            if keep:
                self.s.keep("declaration-list", shot)
            self.choose_entry(shot, box, 1)  # "1^ same suit"
            what = "1^ same suit"
        else:
            if keep:
                self.s.keep("declaration-list", shot)
            self.choose_entry(shot, box, 4)  # "Ok"
            what = "Ok"
        # The list goes away at the click; it would come back at once for a refused choice.
        wait_for("the list to go away", lambda: t.list_box(self.s.shot()) is None, LONG, 0.05)
        time.sleep(0.3)
        if t.list_box(self.s.shot()) is not None:
            raise Failure("the declaration %s was refused" % what)
        self.log("declared %s" % what)

    # --- the tricks -------------------------------------------------------------------------
    def play_hand(self, hand, keep=True, on_trick=None, tricks=range(1, 13)):
        """Plays the user's twelve cards (or those of the given tricks) by clicking their places;
        follows suit by trying."""
        t = self.table
        for trick in tricks:
            refused = set()
            while True:
                slot = self.next_slot(hand, hand.cards, refused, trick)
                x, y = t.slot_centre(slot)
                self.s.click(x, y)
                outcome = self.wait_click_outcome(slot)
                if outcome == "played":
                    hand.played[slot] = True
                    self.log("trick %d: played %d from slot %d" % (trick, hand.cards[slot - 1], slot))
                    if on_trick:
                        on_trick(trick)
                    break
                if outcome[0] == "refused":
                    if trick <= 12 and keep and not self.kept_refusal:
                        self.kept_refusal = True
                        self.s.keep("follow-suit-box", window="root")
                    self.dismiss_box(outcome[1])
                    refused.add(slot)
                    self.log("trick %d: slot %d refused (must follow suit)" % (trick, slot))
                # Otherwise the click came while the table was locked: look again.
            if keep and trick == 1:
                self.s.keep("first-trick")

    kept_refusal = False

    def next_slot(self, hand, cards, refused, trick):
        """The slot to try next in a trick: a card neither played nor refused, one of the led
        suit's colour first (the table shows the colour, not the suit)."""
        shot = self.s.shot()
        if self.s.windows(RESULT_TITLE):
            raise Failure("the result window came before the user's twelfth card")
        led = self.led_colour(shot)
        order = [s for s in range(1, 13) if not hand.played[s] and s not in refused]
        if not order:
            raise Failure("every card of the hand was refused in trick %d" % trick)
        if led:
            order.sort(key=lambda s: ("red" if is_red(cards[s - 1]) else "black") != led)
        return order[0]

    def led_colour(self, shot):
        """The colour of the computer's card in the trick, when it has led one."""
        x, y, w, h = self.table.trick_rect(2)
        if not self.table.card_at(shot, x + w / 2, y + h / 2):
            return None
        return self.table.face_colour(shot, x, y)

    def wait_click_outcome(self, slot, timeout=0.6):
        x, y = self.table.slot_centre(slot)
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            box = self.message_box()
            if box:
                return ("refused", box)
            if not self.table.card_at(self.s.shot(), x, y):
                return "played"
            time.sleep(0.05)
        return "locked"

    # --- the result window -----------------------------------------------------------------
    def wait_result(self, keep=True, name="result"):
        window = self.s.find_window(RESULT_TITLE, LONG * 2)
        # There is no window manager to bring the newly shown window to the front.
        self.s.xdotool("windowraise", window)
        shot = self.s.still_shot(window)  # its drawing follows the showing
        if keep:
            self.s.keep(name, shot)
        return window

    def choose_continue(self, window):
        """"Continua" from the result window's menu "&Partita" by keyboard: Alt+P, the last item."""
        self.s.open_menu("alt+p", window=window)
        self.s.key(window, "Up", "Return")
        wait_for("the result window to go away", lambda: window not in self.s.windows(RESULT_TITLE), LONG, 0.1)
