#!/usr/bin/env python3
"""The README's pictures of the table, taken again from the real program and compared.

Each picture is a scene: the program under openbox on a 1280 x 1024 screen (resize.png on
the 1920 x 1080 screen it speaks of), its packs from a fixed seed, driven by clicks and keys
to the moment the README shows, where the game waits for the player and nothing moves. The
screen is then taken whole, the window with its frame, and compared with the picture in
docs/images pixel for pixel; only a dialog's blinking text cursor may differ (a few pixels
in one thin column). A change of the look that leaves a picture stale fails here and says how
to take the pictures again: bash tools/retake_pictures.sh [NAME...].

usage: readme_pictures.py PROGRAM SHOTS_DIR NAME [--write]
NAME is one scene or "all"; with --write the scene's screen replaces its picture.
"""

import os
import shutil
import subprocess
import sys

import table_player
from keyboard_test import FocusBlind, KeyPlayer
from table_player import LONG, Player
from table_reading import Table
from table_session import BOX_TITLE, CONVERT, SKIP, Failure, Session, Shot, run_script, wait_for

PICTURES = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "docs", "images"))
DEALER_SEED = "3"  # the user deals the first hand and answers the computer's declaration
WHITE_SEED = "2044"  # the user declares first, with a "White" hand

SCENES = {}


class Skipped(Exception):
    """A scene this machine cannot show."""


def scene(name, cursor=False):
    """A scene of the README; cursor: a dialog's text cursor blinks in it."""
    def register(function):
        SCENES[name] = (function, cursor)
        return function
    return register


class Stage:
    """The sessions one scene starts, every one of them stopped however the scene ends."""

    def __init__(self, program, shots):
        self.program, self.shots, self.sessions = program, shots, []

    def start(self, seed=DEALER_SEED, env=None, **options):
        options.setdefault("window_manager", True)
        s = Session(self.program, self.shots, env=dict({"ROV_SEED": seed}, **(env or {})), **options)
        self.sessions.append(s)
        return s

    def stop(self):
        for s in self.sessions:
            s.stop()


def dealt(s, player_class=Player):
    p = player_class(s, log=lambda line: None)
    p.wait_table()
    hand = p.wait_deal(p.cut(keep=False), keep=False)
    return p, hand


def screen(s):
    """The whole screen once it stands still."""
    return s.still_shot("root")


def guidance_shown(shot):
    """Whether the line under the table holds a sentence: the game waits for the user."""
    table = Table(shot)
    top = table.top + table.height
    return any(sum(shot.pixel(x, y)) < 200 for y in range(top + 4, shot.height - 4, 2)
               for x in range(4, shot.width // 2, 2))


def first_suit_slots(hand):
    first = (hand.cards[0] - 1) // 8
    return [i + 1 for i, c in enumerate(hand.cards) if (c - 1) // 8 == first]


def raise_slots(s, p, slots):
    t = p.table
    for slot in slots:
        x, y = t.slot_centre(slot)
        s.click(x, y)
        lifted_y = t.row_top - t.card_h * 0.15
        wait_for("slot %d to rise" % slot, lambda: t.card_at(s.shot(), x, lifted_y), LONG, 0.05)


# --- the scenes -------------------------------------------------------------------------------
@scene("deal")
def deal(stage):
    """The table after a deal: the computer has declared, the answers wait."""
    s = stage.start()
    p, hand = dealt(s)
    if hand.dealer != 1:
        raise Failure("seed %s no longer makes the user the first dealer" % DEALER_SEED)
    p.wait_list()
    return screen(s)


@scene("resize")
def resize(stage):
    """Maximised again on a 1920 x 1080 screen while the answers wait."""
    s = stage.start(screen="1920x1080")
    p, _ = dealt(s)
    p.wait_list()
    s.set_maximised(False)
    wait_for("the table restored", lambda: Table(s.shot()).width < 1900 or None, LONG, 0.1)
    s.set_maximised(True)
    wait_for("the table maximised", lambda: Table(s.shot()).width >= 1900 or None, LONG, 0.1)
    p.wait_list()
    return screen(s)


@scene("guidance")
def guidance(stage):
    """The guidance line while the user declares, the cards of one suit raised."""
    s = stage.start(WHITE_SEED)
    p, hand = dealt(s)
    p.wait_list()
    raise_slots(s, p, first_suit_slots(hand))
    return screen(s)


@scene("keyboard")
def keyboard(stage):
    """An exchange after "White" from the keyboard: a hand card and the outlined pack card lifted."""
    s = stage.start(WHITE_SEED)
    plain_shot = s.shot
    s.shot = lambda window=None: FocusBlind(plain_shot(window))
    p, hand = dealt(s, KeyPlayer)
    p.wait_list()
    p.choose_row(0, "White")
    t = p.table
    wait_for('the exchange\'s "OK"', lambda: t.ok_label(s.shot()), LONG, 0.1)
    p.raise_by_keys(hand, [1])
    before = s.still_shot().shot.ppm
    p.keys("Up", "space")  # the first card of the face-up pack
    wait_for("the pack card lifted", lambda: s.shot().ppm != before or None, LONG, 0.1)
    return s.still_shot("root").shot


@scene("hint")
def hint(stage):
    """"Help" > "Hint" in the declaration: the cards to raise outlined, the entry selected."""
    s = stage.start("7")
    p, hand = dealt(s)
    if hand.dealer != 2:
        raise Failure("seed 7 no longer makes the user the first player")
    p.wait_list()
    before = s.still_shot("root").ppm
    s.open_menu("alt+h")
    s.key(s.table, "h")
    wait_for("the hint", lambda: s.shot("root").ppm != before or None, LONG, 0.1)
    return screen(s)


@scene("score-strip")
def score_strip(stage):
    """The second hand's answer, the score strip holding the first hand's points."""
    s = stage.start()
    p, hand = dealt(s)
    p.declare(hand, keep=False)
    p.play_hand(hand, keep=False)
    p.choose_continue(p.wait_result(keep=False))
    hand = p.wait_deal(p.stamp, keep=False)
    p.wait_list()
    return screen(s)


@scene("last-trick")
def last_trick(stage):
    """L held in the third trick: the second trick's cards beside the table."""
    s = stage.start()
    p, hand = dealt(s)
    p.declare(hand, keep=False)
    p.play_hand(hand, keep=False, tricks=range(1, 3))
    # The computer leads the third trick and the game waits for the user's card.
    wait_for("the user's turn in the third trick", lambda: guidance_shown(s.shot()), LONG, 0.1)
    before = screen(s).ppm
    s.xdotool("keydown", "--window", str(s.table), "l")
    try:
        wait_for("the last trick shown", lambda: s.shot("root").ppm != before or None, LONG, 0.1)
        return screen(s)
    finally:
        s.xdotool("keyup", "--window", str(s.table), "l")


@scene("expert-straight")
def expert_straight(stage):
    """The Expert's straight of four to the Queen, answered by five Clubs raised."""
    s = stage.start("61", prepare=lambda session: session.write_file("computer", b"Expert\n"))
    p, hand = dealt(s)
    p.wait_list()
    raise_slots(s, p, [i + 1 for i, c in enumerate(hand.cards) if c in (20, 21, 22, 23, 24)])
    return screen(s)


@scene("howto")
def howto(stage):
    """"Help" > "How to play here" at the dealer choice, beside the table."""
    s = stage.start()
    Player(s, log=lambda line: None).wait_table()
    s.key(s.table, "F1")
    s.find_window("How to play here", LONG)
    return screen(s)


@scene("statistics")
def statistics(stage):
    """"Info" > "Statistics…" from a file of twelve matches."""
    from statistics_test import FIXTURE
    s = stage.start(prepare=lambda session: session.write_file("statistics", FIXTURE))
    Player(s, log=lambda line: None).wait_table()
    s.open_menu("alt+i")
    s.xdotool("key", "s")
    s.find_window("Statistics", LONG)
    return screen(s)


@scene("names", cursor=True)
def names(stage):
    """"Options" > "Players' names…" refusing a name the settings file could not keep."""
    s = stage.start()
    Player(s, log=lambda line: None).wait_table()
    s.open_menu("alt+o")
    s.xdotool("key", "n")
    dialog = s.find_window("Players' names", 10)
    s.key(dialog, "ctrl+a")
    s.xdotool("type", "--delay", "15", "Marta Rossi")
    s.key(dialog, "Tab", "ctrl+a")
    s.xdotool("type", "--delay", "15", 'Zeno "Bot", the second')
    return settled_with_cursor(s)


@scene("damaged-file")
def damaged_file(stage):
    """A damaged "computer" file told at the start, in the window."""
    s = stage.start(prepare=lambda session: session.write_file("computer", b"Wizard\n"))
    wait_for("the message box", lambda: s.windows(BOX_TITLE) or None, LONG, 0.1)
    return screen(s)


@scene("resume")
def resume(stage):
    """The question at the next start after a match closed at the result window."""
    s = stage.start()
    p, hand = dealt(s)
    p.declare(hand, keep=False)
    p.play_hand(hand, keep=False)
    p.wait_result(keep=False)
    s.keep_home = True
    s.close_window(s.table)
    if s.wait_exit(LONG) != 0:
        raise Failure("the close box ended the program with an error:\n" + s.stderr())
    # The question names the day the match was kept: a fixed one, so the picture holds.
    kept = s.file("partita").split(b"\n")
    kept = [b"saved 1799827200" if line.startswith(b"saved ") else line for line in kept]
    s.write_file("partita", b"\n".join(kept))
    again = stage.start(settings=None, home=s.home)
    wait_for("the question whether to resume", lambda: again.windows(BOX_TITLE) or None, LONG, 0.1)
    return screen(again)


@scene("decks")
def decks(stage):
    """The same hand in the game's own cards on the green cloth, the "Dondorf" deck on the grey
    and the "Standard" deck on the blue, chosen in "Options" > "Card deck and table…": the
    hand's row of each, one above the other."""
    from decks_test import BLUE, DECKS, GREEN, GREY, choose, wait_look
    if not all(os.path.isdir(os.path.join(DECKS, d)) for d in ("svg-dondorf", "svg-standard")):
        raise Skipped("the desktop's card decks are not installed (kdegames-card-data-kf5)")
    s = stage.start()
    p, _ = dealt(s)
    p.wait_list()
    t, shot = p.table, screen(s)
    # The row of cards, by where the first card's middle column meets the cloth.
    middle = int(t.row_left + t.card_w / 2)
    y = int(t.row_top + t.card_h / 2)
    while y > 0 and not shot.is_green(middle, y - 1):
        y -= 1
    bottom = int(t.row_top + t.card_h / 2)
    while bottom < shot.height - 1 and not shot.is_green(middle, bottom + 1):
        bottom += 1
    x, y = int(t.row_left) - 8, y - 8
    crop = "%dx%d+%d+%d" % (int(12 * t.card_w) + 16, bottom + 9 - y, x, y)
    os.makedirs(stage.shots, exist_ok=True)
    rows = []
    for deck, keys, cloth in ((None, None, GREEN), ("Dondorf", ["End"], GREY), ("Standard", ["Home", "Down"], BLUE)):
        if deck:
            choose(s, deck, keys)
        wait_look(s, p, cloth, "the cloth of the %s deck" % (deck or "game's own"))
        rows.append(os.path.join(stage.shots, "deck-%d.png" % len(rows)))
        subprocess.run([CONVERT, "ppm:-", "-crop", crop, "+repage", rows[-1]], input=screen(s).ppm, check=True)
    return Shot(subprocess.run([CONVERT] + rows + ["-append", "-depth", "8", "ppm:-"], capture_output=True,
                               check=True).stdout)


ITALIAN = {"LANG": "it_IT.UTF-8", "LC_ALL": "it_IT.UTF-8", "LANGUAGE": "it"}


@scene("italiano")
def italiano(stage):
    """A hand in Italian: the list waiting for the user."""
    s = stage.start("30", env=ITALIAN)
    p, _ = dealt(s)
    p.wait_list()
    return screen(s)


@scene("italiano-risultato")
def italiano_risultato(stage):
    """The result window in Italian after the first hand."""
    s = stage.start("30", env=ITALIAN)
    p, hand = dealt(s)
    p.declare(hand, keep=False)
    p.play_hand(hand, keep=False)
    title = table_player.RESULT_TITLE
    table_player.RESULT_TITLE = "Rovagnolo — Punteggi"
    try:
        p.wait_result(keep=False)
    finally:
        table_player.RESULT_TITLE = title
    return screen(s)


def settled_with_cursor(s):
    """The screen once all but a blinking text cursor stands still."""
    last = []

    def still():
        shot = s.shot("root")
        if last and cursor_only(last[-1], shot):
            return shot
        last[:] = [shot]
        return None
    return wait_for("the dialog to stand still", still, LONG, 0.3)


# --- comparing ----------------------------------------------------------------------------------
CURSOR_PIXELS = 40  # a text cursor: one column of a line's height, antialiased


def differences(a, b):
    """The pixels in which two shots differ, as (x, y)."""
    if a.ppm == b.ppm:
        return []
    found = []
    for i in range(0, len(a.data), 3):
        if a.data[i:i + 3] != b.data[i:i + 3]:
            found.append(((i // 3) % a.width, (i // 3) // a.width))
    return found


def cursor_only(a, b):
    """Whether two shots of a size differ at most in one thin column of pixels: a text cursor."""
    diff = differences(a, b)
    if len(diff) > CURSOR_PIXELS:
        return False
    return not diff or max(x for x, _ in diff) - min(x for x, _ in diff) <= 2


def stored(name):
    path = os.path.join(PICTURES, name + ".png")
    if not os.path.isfile(path):
        return None
    return Shot(subprocess.run([CONVERT, path, "-depth", "8", "ppm:-"], capture_output=True, check=True).stdout)


def compare(name, fresh, cursor, shots):
    old = stored(name)
    fresh_path = os.path.join(shots, name + "-fresh.png")
    fresh.save(fresh_path)
    retake = "take it again with: bash tools/retake_pictures.sh %s (and look at it before committing)" % name
    if old is None:
        return "docs/images/%s.png is missing; %s" % (name, retake)
    if (old.width, old.height) != (fresh.width, fresh.height):
        return ("docs/images/%s.png is %dx%d, the program now shows %dx%d (%s); %s"
                % (name, old.width, old.height, fresh.width, fresh.height, fresh_path, retake))
    diff = differences(old, fresh)
    if not diff or (cursor and cursor_only(old, fresh)):
        return None
    xs, ys = [x for x, _ in diff], [y for _, y in diff]
    return ("docs/images/%s.png is stale: %d pixels differ within %d,%d-%d,%d (the program now draws %s); %s"
            % (name, len(diff), min(xs), min(ys), max(xs), max(ys), fresh_path, retake))


def run_scene(program, shots, name, write):
    function, cursor = SCENES[name]
    stage = Stage(program, os.path.join(shots, name))
    try:
        fresh = function(stage)
    except Skipped as e:
        print("skipped: %s: %s" % (name, e))
        return SKIP
    except Failure as e:
        print("FAILED: %s: %s" % (name, e), file=sys.stderr)
        for s in stage.sessions:
            try:
                s.keep("failure", window="root")
            except Exception:
                pass
            try:
                print("program's standard error:\n%s" % s.stderr(), file=sys.stderr)
            except ValueError:
                pass  # a session the scene had ended itself
        return 1
    finally:
        stage.stop()
    os.makedirs(shots, exist_ok=True)
    if write:
        # No date or time in the file: a picture taken again unchanged leaves git unchanged.
        subprocess.run([CONVERT, "ppm:-", "-strip", "-define", "png:exclude-chunks=date,time",
                        os.path.join(PICTURES, name + ".png")], input=fresh.ppm, check=True)
        print("%s: written to docs/images/%s.png" % (name, name))
        return 0
    problem = compare(name, fresh, cursor, shots)
    if problem:
        print("FAILED: " + problem, file=sys.stderr)
        return 1
    print("%s: the picture equals the program's screen" % name)
    return 0


def main(program, shots, name, write=None):
    if not shutil.which("openbox"):
        print("skipped: not installed: openbox")
        return 77
    names = list(SCENES) if name == "all" else [name]
    unknown = [n for n in names if n not in SCENES]
    if unknown:
        print("no scene %s; the scenes: %s" % (", ".join(unknown), ", ".join(SCENES)), file=sys.stderr)
        return 2
    codes = [run_scene(program, shots, n, write == "--write") for n in names]
    if any(c not in (0, SKIP) for c in codes):
        return 1
    return SKIP if all(c == SKIP for c in codes) else 0


if __name__ == "__main__":
    run_script(main, 4)
