#!/usr/bin/env python3
"""A person at the table window against rovagnolo-peer across two network namespaces this
test makes (a veth pair), under Xvfb with openbox.

The table window runs in namespace A, the peer (the Classic computer, "Bruno") hosts in B.
Before the dialog nothing listens in A. "Partita" > "Play a person…" hosts a table (the
invitation shown, one port listening), then joins the peer's table by its invitation typed
in; once both names are known the match starts: the cut, the deal from the joint pack, the
declaration, twelve tricks clicked one by one, the hand audited on both sides and the same
points on both. The peer leaves after its one hand; the table says so and is the
computer's again. Traffic goes only to the two namespaces' addresses; every namespace and
program the test starts, it ends.

usage: two_people_test.py PROGRAM PEER SHOTS_DIR
Exit 77 (skipped) when this machine does not let the test make namespaces."""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

from table_player import LONG, Player
from table_session import BOX_TITLE, SKIP, Failure, Session, reported, run_script, wait_for

TAG = "rovp%d" % (os.getpid() % 100000)
NS = {"A": TAG + "a", "B": TAG + "b"}
ADDR = {"A": "10.78.0.1", "B": "10.78.0.2"}
SETTINGS = b" 3 \r\n 0 \r\n 0 \r\nAnna\r\nComputer\r\n"
DIALOG_TITLE = "Play a person"


def sh(*args, check=True):
    return subprocess.run(list(args), check=check, capture_output=True, text=True, timeout=30)


def inside(side, *args):
    return ["ip", "netns", "exec", NS[side]] + list(args)


def make_namespaces(made):
    for side in "AB":
        sh("ip", "netns", "add", NS[side])
        made.append(NS[side])
    sh("ip", "link", "add", TAG + "x", "type", "veth", "peer", "name", TAG + "y")
    for side, link in (("A", TAG + "x"), ("B", TAG + "y")):
        sh("ip", "link", "set", link, "netns", NS[side])
        sh(*inside(side, "ip", "addr", "add", ADDR[side] + "/24", "dev", link))
        sh(*inside(side, "ip", "link", "set", link, "up"))
        sh(*inside(side, "ip", "link", "set", "lo", "up"))


def listening(side):
    return [line for line in sh(*inside(side, "ss", "-ltnH")).stdout.splitlines() if line.strip()]


def main(program, peer, shots):
    shutil.rmtree(shots, ignore_errors=True)
    made, peer_proc = [], None
    try:
        try:
            make_namespaces(made)
        except (subprocess.CalledProcessError, OSError) as e:
            print("cannot make network namespaces here: %s" % e)
            return SKIP
        work = tempfile.mkdtemp(prefix="rov-two-people-")
        # The window's program runs in namespace A; Xvfb and openbox stay outside.
        wrapper = os.path.join(work, "in-a.sh")
        with open(wrapper, "w") as f:
            f.write('#!/bin/sh\nexec ip netns exec %s %s "$@"\n' % (NS["A"], program))
        os.chmod(wrapper, 0o755)
        peer_home = os.path.join(work, "peer-home")
        os.makedirs(peer_home)
        peer_log = os.path.join(work, "peer.log")
        env = dict(os.environ, HOME=peer_home, XDG_DATA_HOME=peer_home + "/data",
                   XDG_CONFIG_HOME=peer_home + "/config")
        peer_proc = subprocess.Popen(inside("B", peer, "--host", "40123", "--seat", "classic", "--name", "Bruno",
                                            "--address", ADDR["B"], "--hands", "1"),
                                     stdout=open(peer_log, "w"), stderr=subprocess.STDOUT, env=env)

        def peer_says(pattern, seconds):
            def look():
                m = re.search(pattern, open(peer_log).read(), re.M)
                if not m and peer_proc.poll() is not None and not re.search(pattern, open(peer_log).read(), re.M):
                    raise Failure("the peer ended: " + open(peer_log).read()[-1500:])
                return m
            return wait_for("the peer to say %r" % pattern, look, seconds, 0.1)

        invitation = peer_says(r"rovagnolo://\S+", LONG).group(0)

        s = Session(wrapper, shots, settings=SETTINGS, window_manager=True)
        with reported(s):
            p = Player(s, log=print)
            p.wait_table()
            if listening("A"):
                raise Failure("something listens in the table's namespace before a match: %s" % listening("A"))

            s.open_menu("alt+p", window=s.table)
            s.key(s.table, "p")
            dialog = s.find_window(DIALOG_TITLE, LONG)
            s.xdotool("windowactivate", "--sync", dialog, check=False)
            s.key(dialog, "alt+h")
            wait_for("a port listening for the hosted table", lambda: listening("A") or None, LONG, 0.1)
            time.sleep(0.5)  # the invitation painted
            s.keep("two-people", window="root")

            # Joining the peer's table by its invitation, typed as a person would.
            s.key(dialog, "alt+i")
            s.xdotool("key", "--clearmodifiers", "ctrl+a")
            s.xdotool("type", "--delay", "20", invitation)
            s.key(dialog, "alt+j")
            peer_says(r"playing against Anna", LONG)
            if listening("A"):
                raise Failure("the hosted table still listens once the table joined another: %s" % listening("A"))

            # "Start the match" is open once both names are known; twice quickly starts one match.
            def started():
                if dialog not in s.windows(DIALOG_TITLE):
                    return True
                s.key(dialog, "alt+s")
                return None
            wait_for("the match to start", started, LONG, 0.3)
            s.keep("two-people-start", window="root")

            p.wait_table()
            previous = p.cut(keep=False)
            hand = p.wait_deal(previous, keep=False)
            s.keep("two-people-deal", window="root")
            p.declare(hand, keep=False)

            def mid_hand(trick):
                if trick == 4:
                    time.sleep(0.3)
                    s.keep("two-people-hand", window="root")
                    # Restored and maximised again while the other is to play: the hand goes on.
                    s.set_maximised(False)
                    time.sleep(0.5)
                    s.set_maximised(True)
                    time.sleep(0.5)
            p.play_hand(hand, keep=False, on_trick=mid_hand)
            result = p.wait_result(keep=False)
            s.keep("two-people-result", window="root")
            line = peer_says(r"^hand 1: .* audited, (-?\d+) vs (-?\d+)", LONG)
            summary = peer_says(r"^hands 1, audited 1, refused 0, points (\d+) vs (\d+)", LONG)
            print("peer: %s / %s" % (line.group(0), summary.group(0)))

            # The peer leaves after its hand: the table says so once the next hand would begin.
            p.choose_continue(result)
            box = s.find_window(BOX_TITLE, LONG * 2)
            s.keep("two-people-left", window="root")
            s.key(box, "Return")
            wait_for("the box to close", lambda: box not in s.windows(BOX_TITLE) or None, LONG, 0.1)
            p.wait_table()  # a new cut, against the computer
            wait_for("the hosted table to stop listening", lambda: not listening("A") or None, LONG, 0.2)
            peer_proc.wait(timeout=LONG)
            s.stop()
        return 0
    finally:
        if peer_proc and peer_proc.poll() is None:
            peer_proc.kill()
            peer_proc.wait(timeout=10)
        for ns in made:
            sh("ip", "netns", "del", ns, check=False)


if __name__ == "__main__":
    run_script(main, 3)
