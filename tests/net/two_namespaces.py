#!/usr/bin/env python3
"""Two rovagnolo-peer programs in two network namespaces this test makes, joined by a
veth pair, each with its own home folder: a whole match, and then the faults of a network
(200 ms +- 50 ms each way, loss, a connection destroyed, a partition in the middle of a
hand and one in the middle of the exchange after "White", one side killed and both started
again, either side killed and started again at once) and a hostile host; and a table announced by DNS-SD in one namespace and found in
the other, each with an Avahi daemon on a D-Bus of its own. Traffic goes only to the
addresses inside the two namespaces; every namespace and program it starts, it ends.

usage: two_namespaces.py PEER HOSTILE SCENARIO
(SCENARIO: match, delay, loss, drop, partition, exchange, sigkill, restart, hostrestart, hostile, dnssd)
Exit 77 (skipped) when this machine does not let the test make namespaces."""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

PEER, HOSTILE, SCENARIO = sys.argv[1], sys.argv[2], sys.argv[3]
TAG = "rov%d" % (os.getpid() % 100000)
NS = {"A": TAG + "a", "B": TAG + "b"}
ADDR = {"A": "10.77.0.1", "B": "10.77.0.2"}
started = []  # (Popen) every program this test started
made = []     # namespaces made


def sh(*args, check=True):
    return subprocess.run(list(args), check=check, capture_output=True, text=True)


def inside(ns, *args):
    return ["ip", "netns", "exec", NS[ns]] + list(args)


def make_namespaces():
    for side in "AB":
        sh("ip", "netns", "add", NS[side])
        made.append(NS[side])
    if SCENARIO == "delay":
        return join_by_wirefilter()
    sh("ip", "link", "add", TAG + "x", "type", "veth", "peer", "name", TAG + "y")
    for side, link in (("A", TAG + "x"), ("B", TAG + "y")):
        sh("ip", "link", "set", link, "netns", NS[side])
        address(side, link)


def address(side, link):
    sh(*inside(side, "ip", "addr", "add", ADDR[side] + "/24", "dev", link))
    sh(*inside(side, "ip", "link", "set", link, "up"))
    sh(*inside(side, "ip", "link", "set", "lo", "up"))


def join_by_wirefilter():
    """A tap in each namespace on a vde hub of its own, the two hubs joined by a wirefilter
    that delays every frame 200 ms +- 50 ms each way (this kernel has no netem)."""
    work = tempfile.mkdtemp(prefix="rov-vde-")
    for side in "AB":
        tap = TAG + "t" + side.lower()
        sh(*inside(side, "ip", "tuntap", "add", "dev", tap, "mode", "tap"))
        daemon(inside(side, "vde_switch", "--hub", "--tap", tap, "--sock", "%s/sw%s" % (work, side)),
               "%s/switch%s.log" % (work, side))
        address(side, tap)
    for side in "AB":
        wait_until(lambda: os.path.exists("%s/sw%s/ctl" % (work, side)), 10, "the vde switch's socket")
    daemon(["wirefilter", "-v", "%s/swA:%s/swB" % (work, work), "-d", "200+50"], work + "/wirefilter.log")


def daemon(args, log):
    # Its standard input stays open: at its end a vde switch ends too.
    p = subprocess.Popen(args, stdin=subprocess.PIPE, stdout=open(log, "w"), stderr=subprocess.STDOUT)
    started.append(p)


def wait_until(test, seconds, what):
    deadline = time.monotonic() + seconds
    while not test():
        if time.monotonic() > deadline:
            raise AssertionError("no " + what + " within %d s" % seconds)
        time.sleep(0.1)


def clean_up():
    for p in started:
        if p.poll() is None:
            p.kill()
            p.wait(timeout=10)
    for ns in made:
        sh("ip", "netns", "del", ns, check=False)


def start(side, args, log, bus=None, home=None):
    home = home or tempfile.mkdtemp(prefix="rov-home-%s-" % side)
    env = dict(os.environ, HOME=home, XDG_DATA_HOME=home + "/data", XDG_CONFIG_HOME=home + "/config")
    if bus:
        env["DBUS_SYSTEM_BUS_ADDRESS"] = bus
    p = subprocess.Popen(inside(side, *args), stdout=open(log, "w"), stderr=subprocess.STDOUT, env=env)
    started.append(p)
    return p


def wait_for(log, pattern, seconds):
    """The first match of pattern in the log, waiting at most `seconds`."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        m = re.search(pattern, open(log).read(), re.M)
        if m:
            return m
        time.sleep(0.1)
    raise AssertionError("%s: no %r within %d s:\n%s" % (log, pattern, seconds, open(log).read()[-2000:]))


def finish(p, log, seconds):
    p.wait(timeout=seconds)
    return open(log).read()


def summary(text):
    m = re.search(r"^hands (\d+), audited (\d+), refused (\d+), points (\d+) vs (\d+)$", text, re.M)
    assert m, "no closing line:\n" + text[-2000:]
    return tuple(int(x) for x in m.groups())


def nft(side, *rules):
    sh(*inside(side, "nft", "add", "table", "inet", "rovtest"))
    sh(*inside(side, "nft", "add", "chain", "inet", "rovtest", "in",
               "{ type filter hook input priority 0 ; policy accept ; }"))
    for r in rules:
        sh(*inside(side, "nft", "add", "rule", "inet", "rovtest", "in", *r.split()))


def play(host_args=(), guest_args=(), during=None, seconds=240):
    work = tempfile.mkdtemp(prefix="rov-net-")
    hlog, glog = work + "/host.log", work + "/guest.log"
    h = start("A", [PEER, "--host", "40123", "--seat", "classic", "--name", "Anna", "--address", ADDR["A"]]
              + list(host_args), hlog)
    inv = wait_for(hlog, r"^invitation (\S+)$", 30).group(1)
    assert inv.startswith("rovagnolo://10.77.0.1:40123/"), inv
    g = start("B", [PEER, "--join", inv, "--seat", "expert", "--name", "Bruno"] + list(guest_args), glog)
    if during:
        during(hlog, glog)
    host, guest = finish(h, hlog, seconds), finish(g, glog, seconds)
    assert h.returncode == 0 and g.returncode == 0, (host[-1500:], guest[-1500:])
    a, b = summary(host), summary(guest)
    # Both ends saw the same hands, each audited, and the same points from either side.
    assert a[0] == b[0] and a[0] == a[1] == b[1] and a[0] > 0, (a, b)
    assert a[2] == b[2] == 0 and (a[3], a[4]) == (b[4], b[3]), (a, b)
    assert "playing against Bruno" in host and "playing against Anna" in guest
    shutil.rmtree(work)
    return host, guest


def scenario_match():
    play()


def scenario_loss():
    for side in "AB":
        nft(side, "meta l4proto tcp numgen random mod 100 < 5 counter drop")
    play(["--hands", "4"], ["--hands", "4"])
    dropped = sum(int(n) for side in "AB" for n in re.findall(
        r"counter packets (\d+)", sh(*inside(side, "nft", "list", "table", "inet", "rovtest")).stdout))
    assert dropped > 0, "the loss rule dropped nothing"


def scenario_delay():
    # The rig first: a connection refused there comes back after a round trip, twice 150 ms at least.
    probe = ("import socket, time\nt = time.monotonic()\ntry:\n    socket.create_connection(('%s', 9), 10)\n"
             "except OSError:\n    pass\nprint(time.monotonic() - t)" % ADDR["B"])
    rtt = float(sh(*inside("A", sys.executable, "-c", probe)).stdout)
    assert rtt >= 0.3, rtt
    play(["--hands", "2"], ["--hands", "2"])


def scenario_drop():
    # The connection is destroyed in the middle of the second hand: both ends say so, make it
    # again, and the match goes on where it stopped, every hand still audited on both sides.
    def drop(hlog, glog):
        wait_for(hlog, r"^hand 1:", 60)
        time.sleep(0.5)
        sh(*inside("B", "ss", "-K", "dst", ADDR["A"]))
    host, guest = play(["--hands", "3", "--pause", "50"], ["--hands", "3", "--pause", "50"], during=drop)
    for text in (host, guest):
        assert "Connection lost, reconnecting…" in text and "Connection back" in text, text[-1500:]


def scenario_partition():
    def cut(hlog, glog):
        wait_for(hlog, r"^hand 1:", 60)
        time.sleep(0.7)  # within the second hand: its cards go one every 50 ms
        nft("B", "meta l4proto tcp drop")
        time.sleep(30)
        # Nothing got through: the match stands where the partition found it, inside the second hand.
        for log in (hlog, glog):
            text = open(log).read()
            assert "hand 2:" not in text and "hands " not in text, text[-1500:]
        sh(*inside("B", "nft", "delete", "table", "inet", "rovtest"))
    host, guest = play(["--hands", "3", "--pause", "50"], ["--hands", "3", "--pause", "50"], during=cut)
    assert "hand 3:" in host and "hand 3:" in guest


BUS_CONFIG = """<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-BUS Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:path=%s</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/>
    <allow own="*"/>
    <allow send_destination="*"/>
    <allow receive_sender="*"/>
  </policy>
</busconfig>
"""

AVAHI_CONFIG = """[server]
host-name=%s
use-ipv4=yes
use-ipv6=yes
allow-interfaces=%s
enable-dbus=yes
[wide-area]
enable-wide-area=no
[publish]
publish-hinfo=no
publish-workstation=no
"""


def avahi(side, link, work):
    """A D-Bus system bus of this test's own and an Avahi daemon on it, inside the namespace
    and limited to its end of the link. The daemon's pid file and socket go to a /run of its
    own (a mount namespace of its own), so two daemons can run on one machine. Gives the
    bus's address."""
    bus = "%s/bus%s" % (work, side)
    open(bus + ".conf", "w").write(BUS_CONFIG % bus)
    open("%s/avahi%s.conf" % (work, side), "w").write(AVAHI_CONFIG % (TAG + side.lower(), link))
    daemon(inside(side, "dbus-daemon", "--config-file=" + bus + ".conf", "--nofork"), "%s/dbus%s.log" % (work, side))
    wait_until(lambda: os.path.exists(bus), 10, "D-Bus socket")
    address = "unix:path=" + bus
    run = ("mount -t tmpfs tmpfs /run && mkdir /run/avahi-daemon && DBUS_SYSTEM_BUS_ADDRESS=%s exec avahi-daemon "
           "--no-drop-root --no-chroot --no-rlimits --no-proc-title -f %s/avahi%s.conf" % (address, work, side))
    log = "%s/avahi%s.log" % (work, side)
    daemon(inside(side, "unshare", "-m", "sh", "-c", run), log)
    wait_until(lambda: "Server startup complete" in open(log).read(), 20, "Avahi daemon in " + side)
    return address


def scenario_dnssd():
    work = tempfile.mkdtemp(prefix="rov-dnssd-")
    # With no daemon on the bus, browsing finds nothing and says why.
    env_none = dict(os.environ, DBUS_SYSTEM_BUS_ADDRESS="unix:path=%s/nobus" % work)
    alone = subprocess.run(inside("B", PEER, "--browse", "1"), capture_output=True, text=True, env=env_none, timeout=30)
    assert alone.returncode == 0 and "No local tables: no Avahi daemon is running" in alone.stdout, alone.stdout
    buses = {"A": avahi("A", TAG + "x", work), "B": avahi("B", TAG + "y", work)}
    hlog, glog, blog = work + "/host.log", work + "/guest.log", work + "/browse.log"
    h = start("A", [PEER, "--host", "40123", "--seat", "classic", "--name", "Anna", "--address", ADDR["A"],
                    "--announce", "--hands", "2", "--pause", "200"], hlog, buses["A"])
    inv = wait_for(hlog, r"^invitation (\S+)$", 30).group(1)
    wait_for(hlog, r"^announced as Anna$", 30)
    # The browser in the other namespace finds it through its own daemon, by multicast over the link.
    b = start("B", [PEER, "--browse", "10"], blog, buses["B"])
    found = wait_for(blog, r"^table Anna: Anna, (\S+)$", 30).group(1)
    assert found == inv, (found, inv)
    text = finish(b, blog, 30)
    assert re.search(r"^tables 1$", text, re.M), text
    # The invitation found joins the table, which is then no longer offered (a daemon's cache
    # may list it for a moment, until the withdrawal reaches it).
    g = start("B", [PEER, "--join", found, "--seat", "expert", "--name", "Bruno", "--hands", "2"], glog, buses["B"])
    wait_for(hlog, r"^playing against Bruno$", 30)
    again = start("B", [PEER, "--browse", "3"], blog, buses["B"])
    text = finish(again, blog, 30)
    assert re.search(r"^tables 0$", text, re.M), text
    host, guest = finish(h, hlog, 120), finish(g, glog, 120)
    assert h.returncode == 0 and g.returncode == 0, (host[-1500:], guest[-1500:])
    assert summary(host)[:2] == (2, 2) and summary(guest)[:2] == (2, 2), (host, guest)
    shutil.rmtree(work)


def scenario_sigkill():
    # The guest is killed (SIGKILL: nothing more is written) in the middle of the second hand.
    # The host tries its reconnection window (5 s here), tells its player the match is saved and
    # ends; both started again, each from its own home, take the match up where the hands they
    # both finished left it, and play it to the end of its hands, every hand audited.
    work = tempfile.mkdtemp(prefix="rov-kill-")
    homes = {side: tempfile.mkdtemp(prefix="rov-home-%s-" % side) for side in "AB"}
    common = ["--hands", "4", "--pause", "50", "--reconnect", "5"]
    host_args = [PEER, "--host", "40123", "--seat", "classic", "--name", "Anna", "--address", ADDR["A"]] + common
    def guest_args(inv):
        return [PEER, "--join", inv, "--seat", "expert", "--name", "Bruno"] + common
    # A damaged saved match in the guest's home is put aside, said once, and the match begins anew.
    folder = homes["B"] + "/data/Ostravel/Rovagnolo"
    os.makedirs(folder)
    open(folder + "/network-match", "w").write("rovagnolo network match 1\nid 00\n")
    hlog, glog = work + "/host.log", work + "/guest.log"
    h = start("A", host_args, hlog, home=homes["A"])
    g = start("B", guest_args(wait_for(hlog, r"^invitation (\S+)$", 30).group(1)), glog, home=homes["B"])
    wait_for(glog, r"^hand 1:", 60)
    text = open(glog).read()
    said = r"^The saved network match could not be read \(line 3\); it is kept as network-match.damaged$"
    assert len(re.findall(said, text, re.M)) == 1, text
    assert "taking up" not in text and open(folder + "/network-match.damaged").read().endswith("id 00\n"), text
    time.sleep(0.5)
    g.kill()
    g.wait(timeout=10)
    host = finish(h, hlog, 60)
    assert h.returncode == 1, host[-1500:]
    assert "The match is saved: it is taken up when Anna and Bruno meet again" in host, host[-1500:]
    hlog, glog = work + "/host-again.log", work + "/guest-again.log"
    h = start("A", host_args, hlog, home=homes["A"])
    g = start("B", guest_args(wait_for(hlog, r"^invitation (\S+)$", 30).group(1)), glog, home=homes["B"])
    host, guest = finish(h, hlog, 120), finish(g, glog, 120)
    assert h.returncode == 0 and g.returncode == 0, (host[-1500:], guest[-1500:])
    at_host = wait_for(hlog, r"^taking up the match with Bruno at hand (\d+), game 1 at (\d+) vs (\d+)$", 1)
    at_guest = wait_for(glog, r"^taking up the match with Anna at hand (\d+), game 1 at (\d+) vs (\d+)$", 1)
    # Both take it up at the same hand, with the same scores seen from either side.
    assert at_host.group(1) == at_guest.group(1) in ("2", "3"), (at_host.group(0), at_guest.group(0))
    assert (at_host.group(2), at_host.group(3)) == (at_guest.group(3), at_guest.group(2))
    a, b = summary(host), summary(guest)
    assert a[0] == b[0] == a[1] == b[1] == 4 and a[2] == b[2] == 0 and (a[3], a[4]) == (b[4], b[3]), (a, b)
    assert "hand 4:" in host and "hand 4:" in guest
    shutil.rmtree(work)
    for home in homes.values():
        shutil.rmtree(home)


def scenario_restart():
    # The guest is killed in the middle of the second hand and started again at once, within
    # the host's reconnection window: the host sees a program started again, not the same one
    # coming back, and both take the match up from what they saved and play it out.
    work = tempfile.mkdtemp(prefix="rov-restart-")
    home = tempfile.mkdtemp(prefix="rov-home-B-")
    common = ["--hands", "4", "--pause", "50"]
    hlog, glog, glog2 = work + "/host.log", work + "/guest.log", work + "/guest-again.log"
    h = start("A", [PEER, "--host", "40123", "--seat", "classic", "--name", "Anna", "--address", ADDR["A"]] + common,
              hlog)
    inv = wait_for(hlog, r"^invitation (\S+)$", 30).group(1)
    guest = [PEER, "--join", inv, "--seat", "expert", "--name", "Bruno"] + common
    g = start("B", guest, glog, home=home)
    wait_for(glog, r"^hand 1:", 60)
    time.sleep(0.5)
    g.kill()
    g.wait(timeout=10)
    g = start("B", guest, glog2, home=home)
    host, again = finish(h, hlog, 120), finish(g, glog2, 120)
    assert h.returncode == 0 and g.returncode == 0, (host[-1500:], again[-1500:])
    assert "Bruno's program was started again" in host, host[-1500:]
    at_host = re.search(r"^taking up the match with Bruno at hand (\d+), game 1 at (\d+) vs (\d+)$", host, re.M)
    at_guest = re.search(r"^taking up the match with Anna at hand (\d+), game 1 at (\d+) vs (\d+)$", again, re.M)
    assert at_host and at_guest and at_host.group(1) == at_guest.group(1), (host[-1500:], again[-1500:])
    assert (at_host.group(2), at_host.group(3)) == (at_guest.group(3), at_guest.group(2))
    a, b = summary(host), summary(again)
    assert a[0] == b[0] == a[1] == b[1] == 4 and a[2] == b[2] == 0 and (a[3], a[4]) == (b[4], b[3]), (a, b)
    shutil.rmtree(work)
    shutil.rmtree(home)


def scenario_hostrestart():
    # The host is killed in the middle of the second hand and started again at once on its
    # port, with a new key. The guest, trying its old table, is told it answers with another
    # key and keeps the match saved; the new table goes on waiting through that attempt; the
    # guest started again with the new invitation takes the match up with it.
    work = tempfile.mkdtemp(prefix="rov-hostrestart-")
    homes = {side: tempfile.mkdtemp(prefix="rov-home-%s-" % side) for side in "AB"}
    common = ["--hands", "4", "--pause", "50"]
    host_args = [PEER, "--host", "40123", "--seat", "classic", "--name", "Anna", "--address", ADDR["A"]] + common
    def guest_args(inv):
        return [PEER, "--join", inv, "--seat", "expert", "--name", "Bruno"] + common
    logs = {name: "%s/%s.log" % (work, name) for name in ("host", "guest", "host-again", "guest-again")}
    h = start("A", host_args, logs["host"], home=homes["A"])
    g = start("B", guest_args(wait_for(logs["host"], r"^invitation (\S+)$", 30).group(1)), logs["guest"],
              home=homes["B"])
    wait_for(logs["host"], r"^hand 1:", 60)
    time.sleep(0.5)
    h.kill()
    h.wait(timeout=10)
    h = start("A", host_args, logs["host-again"], home=homes["A"])
    inv = wait_for(logs["host-again"], r"^invitation (\S+)$", 30).group(1)
    text = finish(g, logs["guest"], 150)
    assert g.returncode == 1 and "The table answers with another key" in text, text[-1500:]
    assert "The match is saved: it is taken up when Bruno and Anna meet again" in text, text[-1500:]
    g = start("B", guest_args(inv), logs["guest-again"], home=homes["B"])
    host, again = finish(h, logs["host-again"], 120), finish(g, logs["guest-again"], 120)
    assert h.returncode == 0 and g.returncode == 0, (host[-1500:], again[-1500:])
    at_host = re.search(r"^taking up the match with Bruno at hand (\d+), game 1 at (\d+) vs (\d+)$", host, re.M)
    at_guest = re.search(r"^taking up the match with Anna at hand (\d+), game 1 at (\d+) vs (\d+)$", again, re.M)
    assert at_host and at_guest and at_host.group(1) == at_guest.group(1), (host[-1500:], again[-1500:])
    a, b = summary(host), summary(again)
    assert a[0] == b[0] == a[1] == b[1] == 4 and a[2] == b[2] == 0 and (a[3], a[4]) == (b[4], b[3]), (a, b)
    shutil.rmtree(work)
    for home in homes.values():
        shutil.rmtree(home)


# A known deal: each program fixes its own shuffle, the guest's leaving the host's order as it
# is. The leader's twelve cards (positions 1..12) are the Aces, Sevens, Eights and Nines of three
# suits: no Jack, Queen or King, and no poker, so the leader declares "White" and exchanges in
# every hand. The first two positions also decide the cut, Ace against Seven.
WHITE_DEAL = [1, 2, 3, 4, 9, 10, 11, 12, 17, 18, 19, 20] + [c for c in range(1, 33) if c % 8 in (5, 6, 7, 0)
                                                              and c < 25] + list(range(25, 33))
IDENTITY = list(range(1, 33))


def order(cards):
    return ",".join(str(c) for c in cards)


def scenario_exchange():
    # The link is cut for 30 s while the "White" player exchanges (its exchange goes out into the
    # partition): nothing moves meanwhile, then play goes on where it stopped and every hand is
    # audited on both sides.
    assert sorted(WHITE_DEAL) == IDENTITY
    def cut(hlog, glog):
        m = wait_for_either(hlog, glog, r"^exchange by (\w+)$", 60)
        nft("B", "meta l4proto tcp drop")
        time.sleep(30)
        for log in (hlog, glog):
            text = open(log).read()
            assert "hand 1:" not in text and "hands " not in text, text[-1500:]
        sh(*inside("B", "nft", "delete", "table", "inet", "rovtest"))
        return m
    host, guest = play(["--hands", "2", "--exchange-pause", "2000", "--own-order", order(WHITE_DEAL)],
                       ["--hands", "2", "--exchange-pause", "2000", "--own-order", order(IDENTITY)], during=cut)
    for text in (host, guest):
        assert text.count("exchange by ") == 1 and "hand 2:" in text, text[-1500:]


def wait_for_either(log1, log2, pattern, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        for log in (log1, log2):
            m = re.search(pattern, open(log).read(), re.M)
            if m:
                return m
        time.sleep(0.1)
    raise AssertionError("no %r within %d s:\n%s\n%s" % (pattern, seconds, open(log1).read()[-1500:],
                                                          open(log2).read()[-1500:]))


def scenario_hostile():
    # Each attack of the hostile host is told in its own sentence and ends the guest, which
    # neither crashes nor waits for ever.
    cases = [
        ("random", "not a frame of the game"),
        ("oversized", "longer than any frame may be"),
        ("version", "another version of the game's protocol"),
        ("impostor", "not the table of the invitation"),
        ("replay", "altered or repeated"),
        ("altered", "altered or repeated"),
        ("cut", "in the middle of a frame"),
        ("fixedorder", "tried to fix the order of the pack"),
        ("badkey", "keys do not open the pack"),
    ]
    work = tempfile.mkdtemp(prefix="rov-hostile-")
    failures = []
    for attack, sentence in cases:
        hlog, glog = work + "/%s-host.log" % attack, work + "/%s-guest.log" % attack
        h = start("A", [HOSTILE, attack, ADDR["A"], "40124"], hlog)
        inv = wait_for(hlog, r"^invitation (\S+)$", 30).group(1)
        g = start("B", [PEER, "--join", inv, "--seat", "classic", "--reconnect", "0"], glog)
        try:
            text = finish(g, glog, 60)
        finally:
            if h.poll() is None:
                h.kill()
            h.wait(timeout=10)
        if g.returncode != 1 or sentence not in text:
            failures.append("%s: exit %s\n%s" % (attack, g.returncode, text[-800:]))
    assert not failures, "\n".join(failures)
    shutil.rmtree(work)


def main():
    if os.geteuid() != 0 or not all(shutil.which(t) for t in ("ip", "nft", "vde_switch", "wirefilter")):
        print("network namespaces need root, ip, nft and vde2: skipped")
        return 77
    try:
        make_namespaces()
    except subprocess.CalledProcessError as e:
        print("cannot make network namespaces here (%s): skipped" % e.stderr.strip())
        clean_up()
        return 77
    except BaseException:
        clean_up()
        raise
    try:
        globals()["scenario_" + SCENARIO]()
    finally:
        clean_up()
    print(SCENARIO + ": passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
