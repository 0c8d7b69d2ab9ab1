#!/usr/bin/env python3
"""Card decks and cloths chosen through "Options" > "Card deck and table..." in a real window.

Under openbox the test deals a hand with the game's own cards on the green cloth, then opens
the dialog from the keyboard and chooses an installed deck (Dondorf) on the grey cloth, then
another (Standard) on the blue one: each time the table is painted again at once, the hand's
cards change their pictures and the look file holds the choice. A new start shows the table in
the last look, and choosing the game's own deck on the green cloth gives back the design's
table, pixel for pixel where the cards lie. Skipped where the desktop's decks are not installed.

usage: decks_test.py PROGRAM SHOTS_DIR
"""

import os
import shutil

from table_player import LONG, Player
from table_session import SKIP, Failure, Session, close_to, quit_by_menu, reported, run_script, wait_for

DIALOG_TITLE = "Card deck and table"
DECKS = "/usr/share/carddecks"
GREY, BLUE, GREEN = (56, 60, 64), (16, 48, 96), (0, 64, 0)


def deck_row(name):
    """The row of an installed deck in the dialog's list: the game's own deck first, then the
    installed ones by name, as the program lists them."""
    names = []
    for folder in os.listdir(DECKS):
        try:
            with open(os.path.join(DECKS, folder, "index.desktop"), encoding="utf-8") as f:
                names += [line.strip()[5:] for line in f if line.startswith("Name=")][:1]
        except OSError:
            pass
    return 1 + sorted(names).index(name)


def choose(s, deck, cloth_keys):
    """Opens the dialog, walks the deck list to a deck (by arrow keys: typing a name is cut in
    two by a slow machine), walks to the cloths and picks one by its keys, and takes the
    choice with Return."""
    s.open_menu("alt+o")
    s.key(s.table, "d")
    dialog = s.find_window(DIALOG_TITLE, 10)
    s.key(dialog, "Home", *(["Down"] * (deck_row(deck) if deck else 0)))
    s.key(dialog, "Tab", "Tab", *cloth_keys)
    s.keep("dialog", window="root")
    s.key(dialog, "Return")
    wait_for("the dialog to close", lambda: dialog not in s.windows(DIALOG_TITLE), 10, 0.1)


def hand_row(p, shot):
    """Pixels across the middle of the user's first three cards, to tell one deck's pictures
    from another's."""
    pixels = []
    for slot in (1, 2, 3):
        x, y = p.table.slot_centre(slot)
        pixels += [shot.pixel(x + dx, y + dy) for dx in range(-12, 13, 3) for dy in range(-30, 31, 6)]
    return pixels


def wait_look(s, p, cloth, what):
    """Waits for the cloth's colour on a bare place of the table and gives the shot."""
    x, y = p.table.px(40, 300)

    def painted():
        shot = s.shot()
        return shot if close_to(shot.pixel(x, y), cloth, 3) else None
    return wait_for(what, painted, 15, 0.1)


def main(program, shots):
    if not os.path.isdir(os.path.join(DECKS, "svg-dondorf")) or not os.path.isdir(os.path.join(DECKS, "svg-standard")):
        print("the desktop's card decks are not installed (kdegames-card-data-kf5): not tried")
        return SKIP
    shutil.rmtree(shots, ignore_errors=True)
    s = Session(program, shots, window_manager=True)
    with reported(s) as run:
        p = Player(s)
        p.wait_table()
        previous = p.cut(keep=False)
        p.wait_deal(previous, keep=False)
        own = wait_look(s, p, GREEN, "the green cloth")
        s.keep("own-green", own)

        choose(s, "Dondorf", ["End"])
        dondorf = wait_look(s, p, GREY, "the grey cloth")
        s.keep("dondorf-grey", dondorf)
        if s.file("look") != b"Card deck: svg-dondorf\nCard back: Blue\nTable: Grey\n":
            raise Failure("the look file holds %r" % s.file("look"))
        if hand_row(p, dondorf) == hand_row(p, own):
            raise Failure("the hand kept its pictures in another deck")

        choose(s, "Standard", ["Home", "Down"])
        standard = wait_look(s, p, BLUE, "the blue cloth")
        s.keep("standard-blue", standard)
        if s.file("look") != b"Card deck: svg-standard\nCard back: Blue\nTable: Blue\n":
            raise Failure("the look file holds %r" % s.file("look"))
        if hand_row(p, standard) in (hand_row(p, own), hand_row(p, dondorf)):
            raise Failure("the hand kept its pictures in another deck")

        # Back to the design's look: the cards are the game's own again.
        choose(s, None, ["Home"])
        back = wait_look(s, p, GREEN, "the green cloth again")
        if hand_row(p, back) != hand_row(p, own):
            raise Failure("the game's own deck on the green cloth is not the table as it was")
        choose(s, "Standard", ["Home", "Down"])
        wait_look(s, p, BLUE, "the blue cloth once more")
        quit_by_menu(s, LONG)
    if run.code:
        return run.code

    # A new start shows the table in the look the file keeps.
    again = Session(program, shots, window_manager=True,
                    prepare=lambda t: t.write_file("look", b"Card deck: svg-standard\nCard back: Blue\nTable: Blue\n"))
    with reported(again) as run:
        shot = None

        def blue():
            nonlocal shot
            shot = again.shot()
            # A bare place left of the middle of the table (the window's left twentieth).
            return close_to(shot.pixel(shot.width // 20, shot.height // 2), BLUE, 3)
        wait_for("the blue cloth at the next start", blue, LONG, 0.1)
        again.keep("next-start", shot)
        quit_by_menu(again, LONG)
        print("three looks chosen in the dialog went to the table at once and the file, and came back at the next start")
    return run.code


if __name__ == "__main__":
    run_script(main, 2)
