"""Reading the card table from screenshots: its geometry, the cards on it, the names,
the declaration list, and the user's hand from the deal file.

Everything is measured on the screen in pixels; table units (800 x 600 over the client
area, below the menu bar) only say where to look.
"""

from table_session import Failure, close_to

YELLOW = (255, 255, 0)
WHITE = (255, 255, 255)

SUITS = {1: "Hearts", 2: "Diamonds", 3: "Clubs", 4: "Spades"}
RANKS = [1, 7, 8, 9, 10, 11, 12, 13]  # Ace, Seven .. King, in card-number order


def suit(card):
    return (card - 1) // 8 + 1


def rank(card):
    return RANKS[(card - 1) % 8]


def value(card):
    r = rank(card)
    return 11 if r == 1 else min(r, 10)


def is_red(card):
    return suit(card) in (1, 2)


def sorted_hand(cards):
    """A hand as the deal lays it out: by suit, then point value, then rank."""
    return sorted(cards, key=lambda c: (suit(c), value(c), rank(c)))


def parse_deal_file(data):
    """The 32 card numbers of the deal file, or None when it is not a whole pack."""
    lines = data.split(b"\r\n")
    if len(lines) != 33 or lines[-1] != b"":
        return None
    try:
        deck = [int(line) for line in lines[:32]]
    except ValueError:
        return None
    if sorted(deck) != list(range(1, 33)):
        return None
    return deck


def user_hand(deck, dealer):
    """The dealer's adversary gets deck 1..12, the dealer 13..24."""
    first = deck[0:12] if dealer == 2 else deck[12:24]
    return sorted_hand(first)


class Table:
    """Where things lie in the table window's screenshots."""

    def __init__(self, shot):
        self.top = next((y for y in range(shot.height) if shot.is_green(2, y)), None)
        if self.top is None:
            raise Failure("no green table in the window")
        self.width = shot.width
        # The table ends where the window does, or above the guidance line when it is shown.
        bottom = next((y for y in range(shot.height - 1, self.top, -1) if shot.is_green(2, y)), shot.height - 1)
        self.height = bottom + 1 - self.top

    def px(self, ux, uy):
        return ux * self.width / 800.0, self.top + uy * self.height / 600.0

    def units_w(self, pixels):
        return pixels * 800.0 / self.width

    def units_h(self, pixels):
        return pixels * 600.0 / self.height

    def measure_cards(self, shot):
        """The card size, from the user's full row of twelve cards."""
        _, y = self.px(0, 586)
        xs = [x for x in range(self.width) if not shot.is_green(x, y)]
        if len(xs) < 100:
            raise Failure("no row of cards along the bottom")
        # A card's picture keeps its proportions and may be narrower than its place, centred in
        # it: the places follow from the row's ink and the first picture's width.
        picture_w = 1
        while xs[0] + picture_w in xs[picture_w:picture_w + 1]:
            picture_w += 1
        self.card_w = (xs[-1] + 1 - xs[0] - picture_w) / 11.0
        gap = max(0.0, self.card_w - picture_w)
        self.row_left = xs[0] - gap / 2
        self.row_right = self.row_left + 12 * self.card_w
        x = self.row_left + self.card_w / 2
        bottom = y
        while bottom < shot.height - 1 and not shot.is_green(x, bottom + 1):
            bottom += 1
        top = y
        while top > self.top and not shot.is_green(x, top - 1):
            top -= 1
        self.card_h = bottom + 1 - top
        self.row_top = top
        self.cw = self.units_w(self.card_w)
        self.ch = self.units_h(self.card_h)

    # --- places, in pixels -------------------------------------------------------------
    def slot_centre(self, s):
        return self.row_left + (s - 0.5) * self.card_w, self.row_top + self.card_h / 2

    def computer_slot_centre(self, s):
        x, _ = self.slot_centre(s)
        return x, self.px(0, 10)[1] + self.card_h / 2

    def trick_rect(self, player):
        """The user's (1) or the computer's (2) trick card: left, top, width, height."""
        uy = 305 if player == 1 else 300 - self.ch - 5
        x, y = self.px(400 - self.cw / 2, uy)
        return x, y, self.card_w, self.card_h

    def centre(self):
        return self.px(400, 300)

    # --- what is there -----------------------------------------------------------------
    def card_at(self, shot, x, y):
        return not shot.is_green(x, y)

    def corner_colour(self, shot, left, top, width=None):
        """'red' or 'black': the colour of a face-up card's corner index (the picture width wide)."""
        width = width or self.card_w
        red = black = 0
        for dy in range(int(self.card_h * 0.03), int(self.card_h * 0.25)):
            for dx in range(int(width * 0.08) + 1, int(width * 0.24)):
                r, g, b = shot.pixel(left + dx, top + dy)
                if r > 150 and g < 90 and b < 90:
                    red += 1
                elif r < 70 and g < 70 and b < 70:
                    black += 1
        if red == black == 0:
            return None
        return "red" if red > black else "black"

    def face_colour(self, shot, place_left, top):
        """corner_colour of the card whose place starts near place_left: its picture keeps the
        card's proportions and may be narrower than its place, centred in it; the reading is
        measured from the picture's own edges, just inside its border."""
        y = top + self.card_h / 2
        middle = int(place_left + self.card_w / 2)  # inside the picture whatever its width
        x = middle
        while x > 0 and not shot.is_green(x - 1, y):
            x -= 1
        right = middle
        while right < shot.width - 1 and not shot.is_green(right + 1, y):
            right += 1
        return self.corner_colour(shot, x + 1, top, min(self.card_w, right + 1 - x))

    def slot_colour(self, shot, s):
        x, _ = self.slot_centre(s)
        return self.face_colour(shot, x - self.card_w / 2, self.row_top)

    def name_colour(self, shot, player):
        """'yellow' or 'white': the colour the player's name is printed in."""
        ux = 400 - self.cw / 2
        uy = 600 - self.ch - 50 if player == 1 else self.ch + 30
        x0, y0 = self.px(ux, uy)
        yellow = white = 0
        for y in range(int(y0), int(y0 + 20)):
            for x in range(int(x0), int(x0 + 80)):
                p = shot.pixel(x, y)
                if close_to(p, YELLOW, 40):
                    yellow += 1
                elif close_to(p, WHITE, 40):
                    white += 1
        if yellow == white == 0:
            return None
        return "yellow" if yellow > white else "white"

    def list_box(self, shot):
        """The declaration list's rectangle in pixels when it is shown, else None."""
        x0, y0 = self.px(400 + 6.2 * self.cw, 600 - self.ch - 80)
        probe_x, probe_y = x0 + 6, y0 + 6
        if shot.is_green(probe_x, probe_y):
            return None
        left = int(probe_x)
        while left > 0 and not shot.is_green(left - 1, probe_y):
            left -= 1
        right = int(probe_x)
        while right < shot.width - 1 and not shot.is_green(right + 1, probe_y):
            right += 1
        top = int(probe_y)
        while top > self.top and not shot.is_green(probe_x, top - 1):
            top -= 1
        bottom = int(probe_y)
        while bottom < shot.height - 1 and not shot.is_green(probe_x, bottom + 1):
            bottom += 1
        return left, top, right + 1, bottom + 1

    def list_rows(self, shot, box):
        """The pixel rows of the highlighted (selected) entry: (first, end), or None."""
        left, top, right, bottom = box
        x = left + 3
        band = [y for y in range(top + 1, bottom - 1) if is_highlight(shot.pixel(x, y))]
        if not band:
            return None
        first = band[0]
        end = first
        while end + 1 in band:
            end += 1
        return first, end + 1

    def ok_label(self, shot):
        """True when the red "OK" of the exchange shows right of the user's row."""
        # Its red ground, anywhere between the row's right end and the table's edge.
        _, y = self.px(0, 600 - 10 - self.ch / 2)
        for x in range(int(self.row_right) + 2, self.width):
            r, g, b = shot.pixel(x, y)
            if r > 150 and g < 60 and b < 60:
                return True
        return False


def is_highlight(colour):
    """The list's selection colour: a saturated or greyed blue, unlike the white ground."""
    r, g, b = colour
    return b > r + 40 or (abs(r - g) < 10 and abs(g - b) < 12 and 150 < r < 235)
