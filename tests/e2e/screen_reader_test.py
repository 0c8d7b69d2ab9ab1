#!/usr/bin/python3
"""What a screen reader hears, in a real window under Xvfb with openbox.

Run inside its own session bus (dbus-run-session): the accessibility switch
org.a11y.Status IsEnabled is set as a screen reader sets it, the program is started and
read over AT-SPI with pyatspi, as a reader reads it. One hand is played from the keyboard
alone, as a blind player would play it: H (the hint moves the keys' focus to what it
suggests), then Enter on a list entry or a card in a trick, Space on a card to raise, O to
confirm an exchange, Escape on a message box. What the status says must hold the other's
declaration or answer, each of the 24 cards of both players, each trick's taker and the
result; the result window's table is walked cell by cell. The table at the cut must be
the same picture, pixel for pixel, as in a run with no screen reader.

usage: dbus-run-session -- screen_reader_test.py PROGRAM SHOTS_DIR
"""

import os
import subprocess
import sys
import threading
import time

from table_session import BOX_TITLE, RESULT_TITLE, Failure, Session, end, reported, run_script, wait_for

SEED = "2044"
DEADLINE = 480  # seconds for the whole hand, on a loaded machine


def switch_accessibility_on():
    subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                    "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status", "string:IsEnabled",
                    "variant:boolean:true"], check=True, capture_output=True, timeout=30)


class Listener:
    """The names the status and the alert take, in order, as events on the bus."""

    def __init__(self, pyatspi):
        self.pyatspi = pyatspi
        self.said = []
        self.alerts = []
        self.lock = threading.Lock()
        pyatspi.Registry.registerEventListener(self.on_name, "object:property-change:accessible-name")
        self.thread = threading.Thread(target=pyatspi.Registry.start, daemon=True)
        self.thread.start()

    def on_name(self, event):
        try:
            role = event.source.getRole()
            text = event.any_data
            if not isinstance(text, str):  # the bridge hands the object: "[status bar | name]"
                text = str(text)
                text = text[text.find(" | ") + 3:-1] if text.startswith("[") and " | " in text else text
        except Exception:
            return
        with self.lock:  # each change comes twice (the name set, and the event sent for it)
            heard = self.said if role == self.pyatspi.ROLE_STATUS_BAR else self.alerts
            if role in (self.pyatspi.ROLE_STATUS_BAR, self.pyatspi.ROLE_ALERT) and heard[-1:] != [text]:
                heard.append(text)

    def lines(self):
        with self.lock:
            return list(self.said)

    def stop(self):
        try:
            self.pyatspi.Registry.stop()
        except Exception:
            pass


def find(pyatspi, role, timeout, name_start=""):
    """The first object of the program with the role (and a name that starts so)."""
    def look():
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is None:
                continue
            found = pyatspi.findDescendant(
                app, lambda o: o is not None and o.getRole() == role and (o.name or "").startswith(name_start))
            if found is not None:
                return found
        return None
    return wait_for("an object of role %s over AT-SPI" % role, look, timeout, 0.3)


def table_picture(s):
    """The table window's picture, its title bar left out (openbox draws it with the focus)."""
    return s.shot(s.table)


def main(program, shots):
    import pyatspi  # Debian's python3-pyatspi, for the system's Python 3

    # The table with no screen reader, as a person sees it at the cut.
    plain = Session(program, None, env={"ROV_SEED": SEED}, window_manager=True)
    with reported(plain) as run:
        time.sleep(3)
        picture_without = table_picture(plain)
    if run.code:
        return run.code

    switch_accessibility_on()
    listener = Listener(pyatspi)
    s = Session(program, shots, env={"ROV_SEED": SEED}, window_manager=True)
    with reported(s) as run:
        time.sleep(3)
        if table_picture(s).data != picture_without.data:
            s.keep("with-reader", table_picture(s))
            plain_path = os.path.join(shots, "without-reader.ppm")
            picture_without.save(plain_path)
            raise Failure("the table at the cut differs with a screen reader active")
        find(pyatspi, pyatspi.ROLE_STATUS_BAR, 30)  # the announcer's status is on the bus
        orca = None
        if os.environ.get("ROV_ORCA_LOG"):  # a trial with the screen reader itself, its debug log kept
            orca = subprocess.Popen(["orca", "--replace", "--debug-file=" + os.environ["ROV_ORCA_LOG"]], env=s.env,
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            time.sleep(5)

        deadline = time.monotonic() + DEADLINE
        table = s.table

        def heard(part):
            return any(part in line for line in listener.lines())

        steps = 0
        while not heard("The hand is over"):
            steps += 1
            if steps % 10 == 0:
                print("%d steps; last said: %s" % (steps, listener.lines()[-1:]), flush=True)
            if time.monotonic() > deadline:
                raise Failure("the hand did not end in %d s; last said: %s" % (DEADLINE, listener.lines()[-5:]))
            boxes = s.windows(BOX_TITLE)
            if boxes:  # "Repeat, please", "You have Hearts": Escape, as a reader's user would
                s.key(boxes[0], "Escape")
                time.sleep(0.5)
                continue
            if not heard(" deals"):
                s.key(table, "Return")
                time.sleep(0.8)
                continue
            s.key(table, "h")
            time.sleep(0.4)
            table_name = view_name(pyatspi)
            if table_name.startswith("Declaration list"):
                s.key(table, "Return")
            elif table_name.endswith(", raised"):
                # The hint's cards are up: the exchange is confirmed; refused while fewer pack
                # cards than hand cards are lifted, a pack card is lifted first.
                refused = len(listener.alerts)
                s.key(table, "o")
                time.sleep(0.6)
                if len(listener.alerts) > refused and "pack cards" in listener.alerts[-1]:
                    s.key(table, "Up", "space")
            else:
                s.key(table, "space", "Return")
            time.sleep(0.6)

        lines = listener.lines()
        s.keep("result", window="root")
        print("\n".join("said: " + line for line in lines))
        everything = ". ".join(lines)
        if "Computer declares " not in everything and "Computer answers " not in everything:
            raise Failure("the computer's declaration or answer was not said")
        cards = everything.count(" leads ") + everything.count(" plays ")
        if cards != 24:
            raise Failure("%d cards were said, not the 24 of the hand" % cards)
        takers = everything.count(" takes the trick") + everything.count(" takes the last trick")
        if takers != 12:
            raise Failure("%d tricks' takers were said, not 12" % takers)
        if "The hand is over. TOTAL: " not in everything:
            raise Failure("the result was not said")

        # The result window: its title, and its table read cell by cell.
        s.find_window(RESULT_TITLE, 30)
        sheet = find(pyatspi, pyatspi.ROLE_TABLE, 30)
        t = sheet.queryTable()
        if t.nRows != 8 or t.nColumns != 3:
            raise Failure("the sheet reads %d rows and %d columns, not 8 and 3" % (t.nRows, t.nColumns))
        labels = [t.getAccessibleAt(r, 0).name for r in range(8)]
        if labels != ["HONORS", "CARDS", "ALL", "POINTS", "LAST", "PICCA", "RIPICCA", "TOTAL"]:
            raise Failure("the rows read %s" % labels)
        headings = [t.getColumnDescription(c) for c in (1, 2)]
        if headings != ["Hand 1, Player", "Hand 1, Computer"]:
            raise Failure("the columns read %s" % headings)
        cells = [[t.getAccessibleAt(r, c).name for c in (1, 2)] for r in range(8)]
        print("sheet: %s" % cells)
        totals = [int(cells[7][0]), int(cells[7][1])]
        said = [line for line in lines if "The hand is over. TOTAL: " in line][-1]
        if "Player %d, Computer %d" % tuple(totals) not in said:
            raise Failure("the table's TOTAL %s is not what was said: %s" % (totals, said))
        s.key(s.windows(RESULT_TITLE)[0], "Escape")  # the menu bar is never armed: Enter goes on
        s.key(s.windows(RESULT_TITLE)[0], "Return")
        wait_for("the result window to go away", lambda: not s.windows(RESULT_TITLE), 20, 0.2)
        if orca:
            end(orca)
    listener.stop()
    return run.code


def view_name(pyatspi):
    """The table's accessible name: the card or the list entry the keys act on."""
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is None:
            continue
        found = pyatspi.findDescendant(
            app, lambda o: o is not None and o.getRole() in (pyatspi.ROLE_PANEL, pyatspi.ROLE_FILLER,
                                                             pyatspi.ROLE_UNKNOWN) and
            o.getState().contains(pyatspi.STATE_FOCUSED))
        if found is not None:
            return found.name or ""
    return ""


if __name__ == "__main__":
    try:
        import pyatspi  # noqa: F401
    except ImportError:
        print("skipped: not installed: python3-pyatspi")
        sys.exit(77)
    run_script(main, 2)
