"""What the real-window benchmarks share: the sound server they start, the empty Qt window
they compare the game with, and the figures they read from /proc.

Each benchmark starts its own; everything is ended by its process id.
"""

import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))

import sound_server  # noqa: E402
from sound_server import SoundServer  # noqa: E402
from table_session import end, tools_missing, wait_for  # noqa: E402

HZ = os.sysconf("SC_CLK_TCK")


def start_sound_server():
    """A PulseAudio server of the benchmark's own (a null sink), which the game started afterwards
    plays through; None, with the reason printed, where a tool is missing or it cannot start."""
    missing = tools_missing() + sound_server.tools_missing()
    if missing:
        print("skipped: not installed: " + ", ".join(missing))
        return None
    server = SoundServer()
    if not server.start():
        print("skipped: pulseaudio could not start")
        server.stop()
        return None
    os.environ["PULSE_SERVER"] = server.env["PULSE_SERVER"]
    return server


def start_empty_window(session, empty_program, timeout):
    """The empty Qt window in the session's X server, once it shows."""
    empty = subprocess.Popen([empty_program, "--stay"], env=session.env, stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL)
    try:
        wait_for("the empty window", lambda: session.xdotool("search", "--onlyvisible", "--class",
                                                             "empty_window_bench", check=False).split(),
                 timeout, 0.1)
    except BaseException:
        end(empty)
        raise
    return empty


def end_all(empty, session, server):
    """Ends what a benchmark started, the empty window first (it may be None)."""
    if empty:
        end(empty)
    session.stop()
    server.stop()


def ticks(pid):
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime + stime


def cpu_percent(pids, seconds):
    """Each process's CPU over the next `seconds`, in % of one core."""
    before = [ticks(p) for p in pids]
    start = time.monotonic()
    time.sleep(seconds)
    elapsed = time.monotonic() - start
    return [100 * (ticks(p) - b) / HZ / elapsed for p, b in zip(pids, before)]


def peak_mib(pid):
    """The process's peak resident memory so far (VmHWM), in MiB."""
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024
    return float("nan")
