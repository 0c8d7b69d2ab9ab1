"""A sound server of the test's own: PulseAudio with a null sink, in a runtime folder of its
own, so what the program plays can be recorded from the sink's monitor. Started and ended
by its process id; nothing else on the machine is touched. Python 3 standard library only.
"""

import array
import os
import shutil
import subprocess
import tempfile
import time

from table_session import end  # noqa: F401 (the tests also call it as sound_server.end)

SINK = "rovagnolo_test"
RATE = 44100


def tools_missing():
    return [t for t in ("pulseaudio", "pactl", "parec") if not shutil.which(t)]


class SoundServer:
    """pulseaudio --daemonize=no with one null sink; start() is False where it cannot start.

    The sink does not rewind: a sink that rewinds mixes a new sound into audio it has already
    rendered, which its monitor has already passed on, so the recording would miss the
    start of a sound, or all of a short one, that a loudspeaker does play."""

    def __init__(self):
        self.dir = tempfile.mkdtemp(prefix="rov-pulse-")
        self.runtime = os.path.join(self.dir, "runtime")
        os.makedirs(self.runtime, mode=0o700)
        self.env = dict(os.environ, XDG_RUNTIME_DIR=self.runtime, HOME=self.dir,
                        PULSE_SERVER="unix:" + os.path.join(self.runtime, "pulse", "native"))
        self.env.pop("PULSE_SINK", None)
        self.proc = None
        self.log_path = os.path.join(self.dir, "pulseaudio.log")

    def start(self, timeout=15):
        with open(self.log_path, "wb") as log:
            self.proc = subprocess.Popen(
                ["pulseaudio", "-n", "-F", "/dev/null", "--daemonize=no", "--use-pid-file=no",
                 "--exit-idle-time=-1", "--log-target=stderr",
                 "-L", "module-null-sink sink_name=%s rate=%d norewinds=1" % (SINK, RATE), "-L", "module-native-protocol-unix"],
                env=self.env, stdout=subprocess.DEVNULL, stderr=log)
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if self.proc.poll() is not None:
                return False
            if self.pactl("info", check=False) is not None:
                return True
            time.sleep(0.1)
        return False

    def log(self):
        with open(self.log_path, "rb") as f:
            return f.read().decode(errors="replace")

    def pactl(self, *args, check=True):
        out = subprocess.run(["pactl"] + list(args), env=self.env, capture_output=True, timeout=20)
        if out.returncode != 0:
            if check:
                raise RuntimeError("pactl %s: %s" % (" ".join(args), out.stderr.decode().strip()))
            return None
        return out.stdout.decode()

    def streams(self):
        """The playback streams open on the server now."""
        return [line for line in self.pactl("list", "short", "sink-inputs").splitlines() if line.strip()]

    def game_connections(self):
        """The connections the game has open to the server now."""
        return self.pactl("list", "clients").count('application.name = "Rovagnolo"')

    def record(self, path):
        """Starts recording the sink's monitor as 16-bit mono; returns the recorder's process."""
        f = open(path, "wb")
        try:
            return subprocess.Popen(["parec", "-d", SINK + ".monitor", "--raw", "--format=s16le",
                                     "--channels=1", "--rate=%d" % RATE, "--latency-msec=20"],
                                    env=self.env, stdout=f, stderr=subprocess.DEVNULL)
        finally:
            f.close()

    def stop(self):
        keep = os.environ.get("ROV_KEEP_RECORDING")
        if keep and os.path.exists(os.path.join(self.dir, "monitor.raw")):
            shutil.copy(os.path.join(self.dir, "monitor.raw"), keep)
            shutil.copy(self.log_path, keep + ".log")
        if self.proc:
            end(self.proc)
        shutil.rmtree(self.dir, ignore_errors=True)


def samples(data):
    a = array.array("h")
    a.frombytes(data[:len(data) // 2 * 2])
    return a


def onsets(sound, loud, quiet, frame=RATE // 100, rise=4, apart=3):
    """Where a sound starts: a 10 ms frame whose peak reaches loud and is rise times the
    frame before it (or quiet, if that was quieter), at least apart frames after the last
    start. A sound that starts while another fades is found too."""
    found = []
    before, since = 0, apart
    for start in range(0, len(sound) - frame + 1, frame):
        peak = max(abs(v) for v in sound[start:start + frame])
        if peak >= loud and peak >= rise * max(before, quiet) and since >= apart:
            found.append(start / RATE)
            since = 0
        else:
            since += 1
        before = peak
    return found


def wav_samples(path):
    """The samples of a 16-bit PCM WAV file (its first channel)."""
    import wave
    with wave.open(path, "rb") as w:
        if w.getsampwidth() != 2:
            raise RuntimeError("%s is not 16-bit" % path)
        data = samples(w.readframes(w.getnframes()))
        return data[::w.getnchannels()], w.getframerate()
