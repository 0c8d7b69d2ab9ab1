#!/usr/bin/env python3
"""The chaos run: the game in a real window under Xvfb and openbox, hammered by a storm
of clicks (300 a second), then a storm of keys, then a storm of resizes and maximise
toggles, each for a while (CHAOS_SECONDS, 240 by default), with a slower stream of
clicks under the last two so the game keeps moving. A helper chooses "Continua" in the
result window and closes message boxes now and then, as a person would.

It watches that hands keep being dealt (a card taken twice leaves a hand without a
twelfth card and the game waiting for ever) and that every deal file is a whole pack.
Then it plays one hand cleanly as a person: the screen must show the hand the deal
file says, each card leaves once, the result window comes. The close box must end the
program with code 0 and the sanitizers must have nothing to say.

usage: chaos.py PROGRAM OUT_DIR   (environment: CHAOS_SECONDS, CHAOS_SEED)
"""

import os
import random
import subprocess
import sys
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))

from table_player import LONG, Player  # noqa: E402
from table_reading import Table, parse_deal_file  # noqa: E402
from table_session import (BOX_TITLE, RESULT_TITLE, TABLE_TITLE, Failure, Session,  # noqa: E402
                           XConnection, end, sanitizer_report, wait_for)

CLICKS_PER_SECOND = 300
# Keys with no Alt, Ctrl or the letters of "&Quit" and "&Esci": the storm plays, it does not leave.
KEYS = ["Return", "KP_Enter", "Escape", "space", "Tab", "shift+Tab", "Left", "Right", "Up", "Down", "BackSpace",
        "Delete", "Home", "End", "Page_Up", "Page_Down", "F1", "F2"] + [c for c in "abcdfghijklmnoprstuvwxyz0123456789"]
# Now and then the storm goes through a menu by its mnemonics, to the windows and dialogs
# the keys alone cannot open: the names dialog, the statistics (whose Reset asks first),
# the guidance and playable-cards switches, the how-to window and the hint.
MENU_WALKS = [["alt+o", "n"], ["alt+i", "s"], ["alt+o", "s"], ["alt+o", "p"], ["alt+h", "p"], ["alt+h", "h"],
              ["alt+i", "i"]]

# Where clicks go, in table units (800 x 600 below the menu bar), by weight: the user's
# row, the declaration list, "OK", the cut pack, the exchange's pack rows, anywhere.
REGIONS = [(40, (120, 500, 680, 592)), (15, (686, 448, 770, 535)), (5, (700, 540, 728, 562)),
           (10, (377, 265, 423, 335)), (10, (490, 185, 725, 415)), (20, (0, 8, 800, 600))]


class WmSession(Session):
    """A session whose X server runs openbox; clicks go to pixels of a window."""

    def _start_xvfb(self):
        xvfb, display = super()._start_xvfb()
        env = dict(os.environ, DISPLAY=display)
        self.openbox = subprocess.Popen(["openbox", "--sm-disable"], env=env,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(1.0)  # the manager takes the screen before the program maps its windows
        return xvfb, display

    def click(self, x, y, window=None):
        self.xdotool("mousemove", "--window", window or self.table, int(x), int(y), "click", 1)

    def shot(self, window=None):
        # A window being mapped, resized or restored cannot be read for a moment.
        for attempt in range(10):
            try:
                return super().shot(window)
            except Failure:
                if attempt == 9:
                    raise
                time.sleep(0.3)

    def iconified(self, title):
        """The windows of the title that are minimised."""
        out = self.xdotool("search", "--name", "^%s$" % title, check=False)
        found = []
        for w in out.split():
            state = subprocess.run(["xprop", "-id", w, "WM_STATE"], env=self.env, capture_output=True, timeout=10)
            if b"Iconic" in state.stdout:
                found.append(int(w))
        return found

    def restore(self, window):
        self.xdotool("windowactivate", "--sync", window, check=False)

    def stop(self):
        if getattr(self, "openbox", None):
            end(self.openbox)
        super().stop()


class Chaos:
    def __init__(self, s, seed, log):
        self.s, self.log = s, log
        self.rng = random.Random(seed)
        self.input = threading.Lock()  # key sequences and click chains never interleave
        self.stop_storm = threading.Event()
        self.clicks = self.keys = self.resizes = self.restores = 0
        self.deals = []  # (time, stamp) of every new deal seen, during the storms
        self.problems = []
        self.geometry = None  # (top, width, height) of the table's client area in pixels

    # --- what the program shows -------------------------------------------------------
    def measure(self):
        shot = self.s.shot()
        t = Table(shot)
        self.geometry = (t.top, t.width, t.height)

    def pixel(self, ux, uy):
        top, width, height = self.geometry
        return int(ux * width / 800.0), int(top + uy * height / 600.0)

    def deal_stamp(self):
        try:
            st = os.stat(os.path.join(self.s.data_dir, "dati"))
        except OSError:
            return None
        return st.st_ino, st.st_mtime_ns, st.st_size

    def watch(self):
        """Notes every new deal and checks that its file is a whole pack."""
        last = self.deal_stamp()
        while not self.stop_storm.is_set():
            self.s.check_running()
            stamp = self.deal_stamp()
            if stamp and stamp != last:
                last = stamp
                time.sleep(0.1)
                try:
                    data = self.s.file("dati")
                except OSError:
                    data = b""
                if parse_deal_file(data) is None:
                    self.problems.append("a deal file that is not a whole pack: %r" % data[:120])
                self.deals.append((time.monotonic(), stamp))
            time.sleep(0.2)

    # --- storms -------------------------------------------------------------------------
    def point(self):
        weights = [w for w, _ in REGIONS]
        x1, y1, x2, y2 = self.rng.choices([r for _, r in REGIONS], weights)[0]
        return self.pixel(self.rng.uniform(x1, x2), self.rng.uniform(y1, y2))

    def click_chain(self, count, gap):
        args = []
        for _ in range(count):
            x, y = self.point()
            # "click" alone waits 100 ms after each click; --delay 0 does not.
            args += ["mousemove", "--window", str(self.s.table), str(x), str(y), "click", "--delay", "0", "1",
                     "sleep", "%.5f" % gap]
        with self.input:
            self.s.xdotool(*args, check=False)
        self.clicks += count

    def click_storm(self, per_second):
        chain = max(1, per_second // 4)
        target = chain / (per_second * 1.04)  # a little ahead: the lock and the process start cost time
        gap = 1.0 / per_second
        while not self.stop_storm.is_set():
            started = time.monotonic()
            self.click_chain(chain, gap)
            took = time.monotonic() - started
            # The gap between clicks follows what xdotool and the lock really take.
            gap = max(0.0, gap * (0.9 if took > target else 1.05))
            if took < target:
                time.sleep(target - took)

    def key_storm(self, per_second):
        while not self.stop_storm.is_set():
            keys = [self.rng.choice(KEYS) for _ in range(max(1, per_second // 4))]
            if self.rng.random() < 0.25:
                at = self.rng.randrange(len(keys))
                keys[at:at] = self.rng.choice(MENU_WALKS)
            with self.input:
                self.s.xdotool("key", "--delay", str(int(1000 / per_second)), *keys, check=False)
            self.keys += len(keys)

    def follow_size(self):
        """The clicks follow the table's present size (its menu bar keeps its height)."""
        out = self.s.xdotool("getwindowgeometry", self.s.table, check=False)
        for line in out.splitlines():
            if "Geometry:" in line:
                w, h = (int(v) for v in line.split()[-1].split("x"))
                top = self.geometry[0]
                self.geometry = (top, w, max(1, h - top))

    def resize_storm(self):
        x = XConnection(self.s.display)
        try:
            while not self.stop_storm.is_set():
                windows = [self.s.table] + self.s.windows(RESULT_TITLE)
                window = self.rng.choice(windows)
                if self.rng.random() < 0.1:
                    x.set_maximised(window, self.rng.random() < 0.5)
                else:
                    x.set_maximised(window, False)
                    w, h = self.rng.randint(320, 1280), self.rng.randint(240, 1000)
                    self.s.xdotool("windowsize", window, w, h, check=False)
                self.resizes += 1
                time.sleep(0.05)
                self.follow_size()
        finally:
            x.close()

    def helper(self):
        """Goes on from the result window, closes a message box and brings back a window a
        click minimised, now and then."""
        while not self.stop_storm.is_set():
            time.sleep(1.0)
            for title in (TABLE_TITLE, RESULT_TITLE, BOX_TITLE):
                for window in self.s.iconified(title):
                    if self.rng.random() < 0.5:
                        with self.input:
                            self.s.restore(window)
                        self.restores += 1
            result = self.s.windows(RESULT_TITLE)
            if result and self.rng.random() < 0.5:
                with self.input:
                    self.s.xdotool("windowfocus", "--sync", result[0], check=False)
                    self.s.xdotool("key", "--clearmodifiers", "alt+p", check=False)
                    time.sleep(0.2)
                    self.s.xdotool("key", "Up", "Return", check=False)
            for box in self.s.windows(BOX_TITLE):
                if self.rng.random() < 0.5:
                    with self.input:
                        self.s.xdotool("windowfocus", "--sync", box, check=False)
                        self.s.xdotool("key", "Return", check=False)

    def phase(self, name, seconds, storms):
        self.log("phase %s: %d s" % (name, seconds))
        self.stop_storm.clear()
        before = (self.clicks, self.keys, self.resizes, len(self.deals))
        threads = [threading.Thread(target=f, daemon=True) for f in storms + [self.watch, self.helper]]
        started = time.monotonic()
        for t in threads:
            t.start()
        try:
            while time.monotonic() - started < seconds:
                time.sleep(1)
                self.s.check_running()
        finally:
            self.stop_storm.set()
            for t in threads:
                t.join(30)
        elapsed = time.monotonic() - started
        clicks, keys, resizes, deals = (a - b for a, b in zip((self.clicks, self.keys, self.resizes, len(self.deals)),
                                                             before))
        self.log("phase %s: %.0f s, %d clicks (%.0f a second), %d keys, %d resizes, %d new deals; "
                 "windows brought back so far: %d" % (name, elapsed, clicks, clicks / elapsed, keys, resizes, deals,
                                                     self.restores))
        self.s.keep("after-" + name, window="root")
        if deals == 0 and seconds >= 120:  # a hand takes longer than a short storm
            self.problems.append("no hand was dealt during the %s storm: the game stands still" % name)
        return deals


# The card's place in table units, as the game lays the table out (816 x 1320 twips, x 1.1).
CARD_W, CARD_H = 816 * 800 / 15432.0 * 1.1, 1320 * 600 / 12360.0 * 1.1


HOWTO_TITLE = "How to play here"
NAMES_TITLE = "Players' names"
STATISTICS_TITLE = "Statistics"  # the window and its Reset question both
# The windows a storm may leave over the table; a close box takes each away and keeps
# what it holds (the names dialog cancels, the Reset question answers No).
ASIDE_TITLES = (HOWTO_TITLE, NAMES_TITLE, STATISTICS_TITLE)


def clear_aside(s):
    """Closes every window a storm left beside the table, the question before its window."""
    for _ in range(10):
        for title in ASIDE_TITLES:
            for window in s.iconified(title):
                s.restore(window)
        open_ones = [w for title in ASIDE_TITLES for w in s.windows(title)]
        if not open_ones:
            return
        x = XConnection(s.display)
        try:
            # The newest first: a question lies over the window that asked it.
            for window in sorted(open_ones, reverse=True):
                x.close_window(window)
        finally:
            x.close()
        time.sleep(0.5)
    raise Failure("a window beside the table would not close: %s" % ", ".join(
        t for t in ASIDE_TITLES if s.windows(t)))


def calm_table(s):
    """The table's geometry read afresh, with the card size the game uses."""
    t = Table(s.shot())
    t.cw, t.ch = CARD_W, CARD_H
    t.row_right = t.px(400 + 6 * CARD_W, 0)[0]
    return t


def slot_point(t, slot):
    return t.px(400 + (slot - 6.5) * CARD_W, 600 - 10 - CARD_H / 2)


def dealer_choice_shown(t, shot):
    """The white "Dealer choice - Click on the pack" at the table's top left."""
    for uy in range(3, 16, 2):
        for ux in range(5, 100, 2):
            if min(shot.pixel(*t.px(ux, uy))) > 220:
                return True
    return False


def click_entry(s, box, index):
    """A click on entry 0..7 of the list, whose eight entries fill its box."""
    left, top, right, bottom = box
    s.click(left + (right - left) * 0.4, top + (index + 0.5) * (bottom - top) / 8.0)


def declare_calmly(s, t, box):
    """Lowers every raised card, then "Ok"; or one card raised and "1^ same suit"; or "White"."""
    lifted_y = t.px(0, 600 - 10 - CARD_H - 10)[1]
    shot = s.shot()
    for slot in range(1, 13):
        x, _ = slot_point(t, slot)
        if t.card_at(shot, x, lifted_y):
            s.click(x, lifted_y)
            time.sleep(0.1)
    for entry, raise_one in ((4, False), (1, True), (0, False)):
        if raise_one:
            s.click(*slot_point(t, 1))
            time.sleep(0.2)
        click_entry(s, box, entry)
        time.sleep(0.5)
        box = t.list_box(s.shot())
        if not box:
            return
        if raise_one:  # lower it again for the next try
            s.click(slot_point(t, 1)[0], lifted_y)
            time.sleep(0.2)


def settle(s, p):
    """Brings the game, by calm single clicks, to the result window of a hand."""
    deadline = time.monotonic() + 300
    t = calm_table(s)
    p.table = t
    first = 1  # the slot the clicks begin at
    while time.monotonic() < deadline:
        s.check_running()
        result = s.windows(RESULT_TITLE)
        if result:
            return result[0]
        boxes = s.windows(BOX_TITLE)
        if boxes:
            s.key(boxes[0], "Return")
            # A refused card ("You have Clubs"): the next round begins one slot on, or the
            # same card would be refused for ever.
            first = first % 12 + 1
            time.sleep(0.2)
            continue
        shot = s.shot()
        box = t.list_box(shot)
        if t.ok_label(shot):
            s.click(*t.px(400 + 6.5 * CARD_W + 5, 600 - 10 - CARD_H / 2))
        elif box:
            declare_calmly(s, t, box)
        else:
            s.click(*t.centre())  # the cut
            for slot in list(range(first, 13)) + list(range(1, first)):
                s.click(*slot_point(t, slot))
                time.sleep(0.05)
        time.sleep(0.3)
    raise Failure("the game did not reach the result window within 300 s of calm play")


def after_continue(s, p, previous):
    """After "Continua": the next deal, or at the end of a match the cut of a new one."""
    deadline = time.monotonic() + 30
    while time.monotonic() < deadline:
        if p.deal_stamp() != previous:
            return
        if dealer_choice_shown(p.table, s.shot()):
            p.cut(keep=False)
            return
        time.sleep(0.2)


def main(program, out):
    seconds = int(os.environ.get("CHAOS_SECONDS", "240"))
    seed = int(os.environ.get("CHAOS_SEED", str(random.randrange(1, 1 << 31))))
    os.makedirs(out, exist_ok=True)
    started = time.monotonic()

    def log(line):
        print("%7.1f s  %s" % (time.monotonic() - started, line), flush=True)

    log("seed %d (CHAOS_SEED and ROV_SEED repeat the run), %d s a storm" % (seed, seconds))
    s = WmSession(program, out, env={"ROV_SEED": str(seed)})
    try:
        x = XConnection(s.display)
        x.set_maximised(s.table, True)
        x.close()
        p = Player(s, log=log)
        p.wait_table()
        chaos = Chaos(s, seed, log)
        chaos.measure()

        chaos.phase("clicks", seconds, [lambda: chaos.click_storm(CLICKS_PER_SECOND)])
        chaos.phase("keys", seconds, [lambda: chaos.key_storm(200), lambda: chaos.click_storm(50)])
        chaos.phase("resizes", seconds, [chaos.resize_storm, lambda: chaos.click_storm(100)])
        if chaos.problems:
            raise Failure("; ".join(chaos.problems))

        # Calm again: every window back and maximised, then one hand played as a person plays it.
        for title in (TABLE_TITLE, RESULT_TITLE, BOX_TITLE):
            for window in s.iconified(title):
                s.restore(window)
        x = XConnection(s.display)
        for window in [s.table] + s.windows(RESULT_TITLE):
            x.set_maximised(window, True)
        x.close()
        # The how-to window, the names dialog, the statistics and its question would lie over the table.
        clear_aside(s)
        time.sleep(1.5)
        result = settle(s, p)
        previous = p.deal_stamp()
        p.choose_continue(result)
        after_continue(s, p, previous)
        hand = p.wait_deal(previous, keep=True)
        p.declare(hand, keep=False)
        p.play_hand(hand, keep=False)
        p.wait_result(name="calm-hand-result")
        log("a calm hand after the storms: dealt as the deal file says, every card once, the result shown")

        table = s.table
        x = XConnection(s.display)
        try:
            x.close_window(table)
        finally:
            x.close()
        code = s.wait_exit(LONG)
        errors = s.stderr()
        if code != 0:
            raise Failure("the close box ended the program with code %d:\n%s" % (code, errors))
        if sanitizer_report(errors):
            raise Failure("the sanitizers reported:\n" + errors)
        log("closed with exit code 0, no sanitizer report; deals during the storms: %d" % len(chaos.deals))
        print("CHAOS RUN PASSED")
        return 0
    except Failure as e:
        try:
            s.keep("failure", window="root")
        except Exception:
            pass
        print("CHAOS RUN FAILED: %s\nprogram's standard error (last 4000 characters):\n%s"
              % (e, s.stderr()[-4000:]), file=sys.stderr)
        return 1
    finally:
        s.stop()


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:3]))
