#!/usr/bin/env python3
"""How long an X event waits for the window's thread while the Expert thinks, in a real
window (Xvfb, openbox). A probe changes a property of the table window every 10 ms over an
X connection of its own; the program, started with ROV_EVENT_PROBE, writes for each
PropertyNotify it handles how long it waited since the X server made it. The load: three
hands against the Expert, the user's card in the first 25 tricks the one the hint (the key
H) outlines, the others clicked as a quick player would, the table (maximised by the window
manager) given back its smaller size for the second hand; then "Help" > "Demo", the Expert
against the Expert, for DEMO_HANDS hands (3 unless told), the table smaller for the second. For each part, and for the hints alone: the probe's events sent
and handled, the median, 99th percentile and longest wait.

usage: bench/event_latency.py PROGRAM [DEMO_HANDS]
"""

import os
import re
import struct
import sys
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from hint_test import outlined_slots  # noqa: E402
from table_player import LONG, Player  # noqa: E402
from table_reading import Table  # noqa: E402
from table_session import RESULT_TITLE, Failure, Session, XConnection, quit_by_menu, reported, wait_for  # noqa: E402

PERIOD = 0.010  # s between two events of the probe
HINTS = 25
TABLE = b"Very high rate: Yes\nSkip animations: Yes\nShow the score: Yes\n"
PROBED = "_ROV_EVENT_PROBE"
LONGEST = 5  # the longest waits, each told with its time
CARDINAL = 6  # the X protocol's predefined atom of the type


def server_ms():
    """The X server's clock: milliseconds of CLOCK_MONOTONIC, cut to 32 bits."""
    return int(time.clock_gettime(time.CLOCK_MONOTONIC) * 1000) & 0xFFFFFFFF


class Probe(threading.Thread):
    """Changes the property every PERIOD on its own connection; keeps the server time of each."""

    def __init__(self, session):
        super().__init__(daemon=True)
        self.x = XConnection(session.display)
        self.atom = self.x.atom(PROBED)
        self.window = session.table
        self.ending = threading.Event()
        self.sent = []

    def run(self):
        due = time.monotonic()
        count = 0
        while not self.ending.is_set():
            # ChangeProperty, Replace: the window, the atom, CARDINAL, 32 bits, one value.
            self.x.sock.sendall(struct.pack("<BBHIIIB3xII", 18, 0, 7, self.window, self.atom, CARDINAL, 32, 1, count))
            self.sent.append(server_ms())
            count += 1
            due += PERIOD
            self.ending.wait(max(0.0, due - time.monotonic()))

    def stop(self):
        self.ending.set()
        self.join(10)
        self.x.close()


def waits(stderr, atom):
    """(server time, ms waited) of each probe event the program handled."""
    found = []
    for m in re.finditer(r"^event probe: (\d+) (\d+) (-?[\d.]+)$", stderr, re.M):
        if int(m.group(1)) == atom:
            found.append((int(m.group(2)), float(m.group(3))))
    return found


def within(t, span):
    start, end = span
    return (t - start) & 0xFFFFFFFF <= (end - start) & 0xFFFFFFFF


def summary(name, spans, sent, handled):
    sent_n = sum(1 for t in sent if any(within(t, s) for s in spans))
    ms = sorted(w for t, w in handled if any(within(t, s) for s in spans))
    if not ms:
        return "%-34s no events" % name
    p99 = ms[min(len(ms) - 1, len(ms) * 99 // 100)]
    return "%-34s %6d sent, %6d handled; waited median %5.2f ms, p99 %6.2f ms, longest %6.2f ms" % (
        name, sent_n, len(ms), ms[len(ms) // 2], p99, ms[-1])


def resized(s, p, maximised):
    """Maximises the table or gives it back its size, then reads its new geometry."""
    width = s.shot().width
    s.set_maximised(maximised)
    wait_for("the table's new size", lambda: s.shot().width != width, LONG, 0.1)
    p.table = Table(s.still_shot())


def hinted_trick(s, p, hand, spans):
    """Presses H until the hint outlines a card of the user's, then plays that card."""
    t = p.table
    deadline = time.monotonic() + LONG
    while time.monotonic() < deadline:
        if p.message_box():
            raise Failure("a message box came up in the middle of a trick")
        start = server_ms()
        s.key(s.table, "h")
        shown = None
        for _ in range(8):
            time.sleep(0.05)
            slots = [x for x in outlined_slots(t, s.shot()) if not hand.played[x]]
            if slots:
                shown = slots[0]
                break
        spans.append((start, server_ms()))
        if shown is None:
            continue  # not yet the user's turn: the hint beeps
        x, y = t.slot_centre(shown)
        s.click(x, y)
        if p.wait_click_outcome(shown, timeout=3) == "played":
            hand.played[shown] = True
            return
    raise Failure("no hint came in a trick")


def main(program, demo_hands="3"):
    s = Session(program, settings=b" 3 \r\n 0 \r\n 0 \r\nPlayer\r\nComputer\r\n", window_manager=True,
                env={"ROV_SEED": "7", "ROV_EVENT_PROBE": "1"},
                prepare=lambda s: (s.write_file("computer", b"Expert\n"), s.write_file("table", TABLE)))
    with reported(s) as run:
        p = Player(s, log=lambda line: None)
        p.wait_table()
        probe = Probe(s)
        probe.start()
        parts = {"three hands against the Expert": [], "the hints": [], "the demo, Expert against Expert": []}

        # --- three hands, the hints in the first 25 tricks -----------------------------------
        start = server_ms()
        previous = p.cut(keep=False)
        hints = 0
        for number in range(1, 4):
            hand = p.wait_deal(previous, keep=False)
            p.declare(hand, keep=False)
            for trick in range(1, 13):
                if hints < HINTS:
                    hinted_trick(s, p, hand, parts["the hints"])
                    hints += 1
                else:
                    p.play_hand(hand, keep=False, tricks=[trick])
            result = p.wait_result(keep=False)
            previous = p.stamp
            p.choose_continue(result)
            print("hand %d played, %.1f s into the run" % (number, ((server_ms() - probe.sent[0]) & 0xFFFFFFFF) / 1000),
                  flush=True)
            if number < 3:
                resized(s, p, number == 2)  # the window manager maximised it: smaller for the second hand
        parts["three hands against the Expert"].append((start, server_ms()))

        # --- the demo, Expert against Expert ------------------------------------------------
        p.wait_deal(previous, keep=False)
        start = server_ms()
        s.open_menu("alt+h", "d")  # "Help" > "Demo"
        s.key(s.table, "Down", "Return")  # "Expert against Expert"
        seen = 0
        showing = False
        deadline = time.monotonic() + LONG * 10
        while seen < int(demo_hands):
            if time.monotonic() > deadline:
                raise Failure("the demo played %d hands in %d s" % (seen, LONG * 10))
            now = bool(s.windows(RESULT_TITLE))
            if now and not showing:
                seen += 1
                print("demo hand %d played, %.1f s into the run" % (seen, ((server_ms() - probe.sent[0]) & 0xFFFFFFFF) / 1000),
                      flush=True)
                if seen in (1, 2):
                    s.set_maximised(seen == 2)
            showing = now
            time.sleep(0.2)
        parts["the demo, Expert against Expert"].append((start, server_ms()))
        probe.stop()
        s.key(s.table, "space")  # ends the demo
        handled = waits(s.stderr(), probe.atom)
        quit_by_menu(s, LONG)
        everything = [span for spans in parts.values() for span in spans]
        for name, spans in parts.items():
            print(summary(name, spans, probe.sent, handled))
        print(summary("all", everything, probe.sent, handled))
        first = probe.sent[0]
        for t, w in sorted(handled, key=lambda e: -e[1])[:LONGEST]:
            print("  %.2f ms waited by the event made %.2f s into the run" % (w, ((t - first) & 0xFFFFFFFF) / 1000))
        print("  parts: " + ", ".join("%s %.1f-%.1f s" % (name.split(",")[0], ((a - first) & 0xFFFFFFFF) / 1000,
                                                        ((b - first) & 0xFFFFFFFF) / 1000)
                                      for name, spans in parts.items() if name != "the hints" for a, b in spans))
        return 0
    return run.code


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:3]))
