#!/usr/bin/env python3
"""The game in Italian in a real window: LANG=it_IT.UTF-8 under Xvfb and openbox.

What the player reads is read back by tesseract with its Italian data: the menu bar and
the "Opzioni" menu, the declaration list of a hand, a declaration or points box, the
adversary's help message box and the result window, each with the Italian words it must
show and none of the English words it replaced. The table is restored and maximised again
while the list waits, and the list is read again. With a third argument the hand and the
result window are saved there (docs/images/italiano.png, italiano-risultato.png).

usage: italian_test.py PROGRAM SHOTS_DIR [PICTURES_DIR]
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

import table_player
from table_player import LONG, Player
from table_session import Failure, Session, reported, run_script, sanitizer_report, wait_for

ITALIAN = {"LANG": "it_IT.UTF-8", "LC_ALL": "it_IT.UTF-8", "LANGUAGE": "it", "ROV_SEED": "30"}
ADVERSARY_HELP = "DICHIARAZIONI dell'avversario del mazziere"
# The result window's title in Italian, where the player waits for it.
table_player.RESULT_TITLE = "Rovagnolo — Punteggi"


def read(shot, scale=3, crop=None, psm=11):
    """The words tesseract reads in a screenshot, enlarged first (the table's texts are small);
    crop (left, top, right, bottom, as fractions of the picture) leaves the cards out."""
    folder = tempfile.mkdtemp(prefix="rov-ocr-")
    try:
        ppm = os.path.join(folder, "shot.ppm")
        png = os.path.join(folder, "shot.png")
        with open(ppm, "wb") as f:
            f.write(shot.ppm)
        area = []
        if crop:
            l, t, r, b = crop
            area = ["-crop", "%dx%d+%d+%d" % ((r - l) * shot.width, (b - t) * shot.height, l * shot.width,
                                               t * shot.height), "+repage"]
        subprocess.run(["convert", ppm] + area + ["-resize", "%d%%" % (100 * scale), "-colorspace", "Gray", png],
                       check=True, timeout=60)
        # One thread: tesseract's spinning workers crawl beside a load on every core.
        out = subprocess.run(["tesseract", png, "-", "-l", "ita", "--psm", str(psm)], capture_output=True,
                             timeout=120, check=True, env=dict(os.environ, OMP_THREAD_LIMIT="1"))
        return out.stdout.decode(errors="replace")
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def expect(what, text, italian, english=()):
    """Every Italian word is read; no English one is."""
    missing = [w for w in italian if w.lower() not in text.lower()]
    left = [w for w in english if w.lower() in text.lower().split()]
    if missing or left:
        raise Failure("%s: not read %s, English read %s, in:\n%s" % (what, missing, left, text))
    print("%s: read %s" % (what, ", ".join(italian)))


def ocr_installed():
    out = subprocess.run(["tesseract", "--list-langs"], capture_output=True, timeout=30)
    return b"\nita\n" in out.stdout + out.stderr


def main(program, shots, pictures=None):
    if not shutil.which("openbox") or not shutil.which("tesseract") or not ocr_installed():
        print("skipped: not installed: openbox, tesseract or its Italian data (tesseract-ocr-ita)")
        return 77
    shutil.rmtree(shots, ignore_errors=True)
    s = Session(program, shots, window_manager=True, env=ITALIAN)
    with reported(s) as run:
        p = Player(s, log=lambda line: None)
        p.wait_table()
        time.sleep(0.5)
        bar = s.shot()
        expect("the menu bar", read(bar), ["Regole", "Opzioni", "Suoni", "Musica", "Aiuto", "Esci"],
               ["Options", "Sounds", "Music", "Help", "Quit"])
        expect("the dealer choice", read(bar), ["Scelta del mazziere"], ["Dealer", "choice"])

        s.open_menu("alt+o")
        time.sleep(0.4)
        expect("the Options menu", read(s.shot("root")), ["Velocità", "guida", "giocabili"], ["rate", "guidance", "Playable"])
        s.xdotool("key", "Escape")
        time.sleep(0.3)

        # The adversary's help: a message box with its title whole and its Italian text.
        s.open_menu("alt+a")
        s.xdotool("key", "Down", "Return")
        box = s.find_window(ADVERSARY_HELP, LONG)
        time.sleep(0.5)
        s.keep("help-box", window="root")
        expect("the help message box", read(s.shot(box)), ["Bianco", "Segna", "onori", "Asso"],
               ["White", "Marks", "Honors"])
        s.key(box, "Return")
        wait_for("the box to close", lambda: not s.windows(ADVERSARY_HELP) or None, 10, 0.1)

        previous = p.cut(keep=False)
        hand = p.wait_deal(previous, keep=False)
        shot, _ = p.wait_list()
        # The adversary's list holds the declarations; the dealer's the answers that fit.
        offered = ["seme", "scala", "poker"] if hand.dealer == 2 else ["Buono", "Pari", "basta"]
        expect("the declaration list", read(shot), offered, ["White", "same", "straight", "Ok", "Equal", "enough"])
        if pictures:
            shot.save(os.path.join(pictures, "italiano.png"))
        s.keep("hand", shot)
        # Restored and maximised while the list waits: it is read the same.
        s.set_maximised(False)
        time.sleep(0.8)
        s.set_maximised(True)
        time.sleep(0.8)
        shot, _ = p.wait_list()
        expect("the list after a restore", read(shot), offered, ["White", "Ok", "Show"])

        p.declare(hand, keep=False)
        time.sleep(1.0)
        table = s.shot()
        # The two rows of boxes by the centre line, one line of text each.
        boxes = read(table, crop=(0.34, 0.235, 0.63, 0.28), psm=6) + read(table, crop=(0.34, 0.705, 0.63, 0.75), psm=6)
        said = [w for w in ("seme", "scala", "Bianco", "Buono", "Tris", "Poker", "onori") if w.lower() in boxes.lower()]
        if not said:
            raise Failure("the declaration boxes: no Italian word read in:\n" + boxes)
        expect("the declaration boxes", boxes, said, ["honors", "same", "suit", "straight", "White"])
        p.play_hand(hand, keep=False)
        result = p.wait_result(keep=False)
        time.sleep(0.5)
        sheet = s.shot(result)
        if pictures:
            sheet.save(os.path.join(pictures, "italiano-risultato.png"))
        s.keep("result", sheet)
        expect("the result window", read(sheet, 2), ["della Partita", "ONORI", "CARTE", "TUTTE", "ULTIMA", "TOTALE"],
               ["SCORES", "HONORS", "TOTAL"])
        # "&Esci" on the table's menu bar ends the program.
        s.key(s.table, "alt+e")
        code = s.wait_exit(LONG)
        if code != 0 or sanitizer_report(s.stderr()):
            raise Failure("\"Esci\" ended the program with code %d:\n%s" % (code, s.stderr()))
        return 0


if __name__ == "__main__":
    run_script(main, 3)
