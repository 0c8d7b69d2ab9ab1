"""The program in a real window under its own X server, seen and handled as a person would.

A session starts Xvfb on a display the server chooses itself (-displayfd: it takes the
first free one under its own lock, so two tests never share or lose one), starts the
program with a fresh home and data folder (and the settings file written there first),
and offers what the tests need: screenshots of a window read pixel by pixel, clicks and
keys through xdotool, the close box (WM_DELETE_WINDOW, sent over the X protocol since
there is no window manager), and the program's own files. Every wait watches the
program and its X server: when either ends unasked the test fails within a poll's time,
instead of waiting for its deadline. Python 3 standard library only.
"""

import os
import shutil
import socket
import struct
import subprocess
import sys
import tempfile
import time

CONVERT = "/usr/bin/convert"
TABLE_TITLE = "Ostravel - Rovagnolo"
RESULT_TITLE = "Rovagnolo — Scores"
BOX_TITLE = "Rovagnolo"  # a message box carries the program's name
GREEN = (0, 64, 0)  # the table's colour &H4000

# The fastest game rate, no card sound, the two names; CR LF as the program writes it.
FAST_SETTINGS = b" 3 \r\n 0 \r\n 0 \r\nPlayer\r\nComputer\r\n"


SKIP = 77  # the exit code that tells ctest the test was skipped

# tesseract on one thread: its worker threads wait by spinning, which on a machine whose
# every core is busy makes one line take many seconds.
TESSERACT_ENV = dict(os.environ, OMP_THREAD_LIMIT="1")


def tools_missing():
    """The programs the real-window tests need that are not installed."""
    return [t for t in ("Xvfb", "xdotool", "import", CONVERT) if not shutil.which(t)]


def run_script(main, argument_count):
    """Runs a real-window test script: skipped where its tools are missing."""
    missing = tools_missing()
    if missing:
        print("skipped: not installed: " + ", ".join(missing))
        sys.exit(SKIP)
    sys.exit(main(*sys.argv[1:1 + argument_count]))


class Failure(Exception):
    """What the person at the table did not see."""


_watched = []  # the running sessions: every wait checks that their program and X server live


def wait_for(what, condition, timeout, interval=0.05):
    """Polls condition() until it gives a true value, which is returned. The deadline only
    ends a test that would otherwise wait for ever: a passing test never meets it."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        for session in _watched:
            session.check_alive()
        if time.monotonic() > deadline:
            raise Failure("timed out after %.0f s waiting for %s" % (timeout, what))
        time.sleep(interval)


def end(proc, timeout=10):
    """Ends a process this test started, by its id: asked to go first, killed if it does not."""
    if proc.poll() is None:
        proc.terminate()
        try:
            proc.wait(timeout)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()


class Shot:
    """A screenshot of one window: width, height and RGB bytes."""

    def __init__(self, ppm):
        parts = ppm.split(maxsplit=4)
        if parts[0] != b"P6" or parts[3] != b"255":
            raise Failure("unexpected screenshot format")
        self.width, self.height = int(parts[1]), int(parts[2])
        self.data = parts[4]
        self.ppm = ppm

    def pixel(self, x, y):
        x = min(max(int(x), 0), self.width - 1)
        y = min(max(int(y), 0), self.height - 1)
        i = 3 * (y * self.width + x)
        return tuple(self.data[i:i + 3])

    def is_green(self, x, y):
        return close_to(self.pixel(x, y), GREEN)

    def save(self, path):
        subprocess.run([CONVERT, "ppm:-", path], input=self.ppm, check=True)


def close_to(colour, wanted, tolerance=12):
    return all(abs(a - b) <= tolerance for a, b in zip(colour, wanted))


class XConnection:
    """Just enough of the X protocol to ask a window to close, as its close box does."""

    def __init__(self, display):
        number = display.lstrip(":").split(".")[0]
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        # The abstract socket first, as Xlib and xcb do: a socket file someone else
        # removed from /tmp/.X11-unix does not cut a test off its own server.
        try:
            self.sock.connect("\0/tmp/.X11-unix/X" + number)
        except OSError:
            self.sock.connect("/tmp/.X11-unix/X" + number)
        self.sock.sendall(struct.pack("<BxHHHHxx", 0x6C, 11, 0, 0, 0))
        head = self._read(8)
        if head[0] != 1:
            raise Failure("the X server refused the connection")
        setup = self._read(struct.unpack("<H", head[6:8])[0] * 4)
        vendor_length, formats = struct.unpack("<H", setup[16:18])[0], setup[21]
        first_screen = 32 + vendor_length + (4 - vendor_length % 4) % 4 + 8 * formats
        self.root = struct.unpack("<I", setup[first_screen:first_screen + 4])[0]
        self.sequence = 0

    def _read(self, n):
        data = b""
        while len(data) < n:
            chunk = self.sock.recv(n - len(data))
            if not chunk:
                raise Failure("the X server closed the connection")
            data += chunk
        return data

    def atom(self, name):
        raw = name.encode()
        pad = (4 - len(raw) % 4) % 4
        self.sock.sendall(struct.pack("<BBHHxx", 16, 0, 2 + (len(raw) + pad) // 4, len(raw)) + raw + b"\0" * pad)
        self.sequence += 1
        while True:
            reply = self._read(32)
            if reply[0] == 1:
                return struct.unpack("<I", reply[8:12])[0]
            if reply[0] == 0:
                raise Failure("X error %d asking for the atom %s" % (reply[1], name))

    def property_length(self, window, name):
        """The length of a window's property (0 where it has none)."""
        self.sock.sendall(struct.pack("<BBHIIIII", 20, 0, 6, window, self.atom(name), 0, 0, 1))
        self.sequence += 1
        while True:
            reply = self._read(32)
            if reply[0] == 1:
                self._read(4 * struct.unpack("<I", reply[4:8])[0])
                return struct.unpack("<I", reply[16:20])[0]
            if reply[0] == 0:
                raise Failure("X error %d asking for the property %s" % (reply[1], name))

    def close_window(self, window):
        protocols, delete = self.atom("WM_PROTOCOLS"), self.atom("WM_DELETE_WINDOW")
        event = struct.pack("<BBHII5I", 33, 32, 0, window, protocols, delete, 0, 0, 0, 0)
        self.sock.sendall(struct.pack("<BBHII", 25, 0, 11, window, 0) + event)
        self.sequence += 1
        self.atom("WM_NAME")  # a round trip: the request has reached the server

    def set_maximised(self, window, maximised):
        """Asks the window manager to maximise or restore a window, as its title bar's button does."""
        state = self.atom("_NET_WM_STATE")
        vert, horz = self.atom("_NET_WM_STATE_MAXIMIZED_VERT"), self.atom("_NET_WM_STATE_MAXIMIZED_HORZ")
        event = struct.pack("<BBHII5I", 33, 32, 0, window, state, 1 if maximised else 0, vert, horz, 1, 0)
        mask = (1 << 19) | (1 << 20)  # SubstructureNotify | SubstructureRedirect, as the manager listens
        self.sock.sendall(struct.pack("<BBHII", 25, 0, 11, self.root, mask) + event)
        self.sequence += 1
        self.atom("WM_NAME")

    def close(self):
        self.sock.close()


class Session:
    """One run of the program on its own X server."""

    def __init__(self, program, shots_dir=None, settings=FAST_SETTINGS, prepare=None, env=None,
                 screen="1280x1024", window_manager=False, home=None):
        self.program = program
        self.screen = screen
        self.window_manager = None
        self.shots_dir = shots_dir
        self.shot_number = 0
        # home: a home an earlier session left (keep_home), for a program started again in it.
        self.keep_home = False
        self.home = home or tempfile.mkdtemp(prefix="rov-e2e-")
        self.data_dir = os.path.join(self.home, "data", "Ostravel", "Rovagnolo")
        os.makedirs(self.data_dir, exist_ok=home is not None)
        runtime = os.path.join(self.home, "runtime")
        os.makedirs(runtime, mode=0o700, exist_ok=home is not None)
        if settings is not None:
            with open(os.path.join(self.data_dir, "rovaset.osv"), "wb") as f:
                f.write(settings)
        if prepare:
            prepare(self)
        if shots_dir:
            os.makedirs(shots_dir, exist_ok=True)
        self.proc = None
        self.stderr_path = os.path.join(self.home, "stderr.txt")
        self.stderr_file = None
        self.geometry = None
        self.ending = False  # the test has asked the program to end
        self.xvfb, self.display = self._start_xvfb()
        _watched.append(self)
        try:
            self._start_program(program, env, window_manager, runtime)
        except BaseException:
            self.stop()  # nothing it started outlives it
            raise

    def _start_program(self, program, env, window_manager, runtime):
        self.env = dict(os.environ)
        for name in ("QT_QPA_PLATFORM", "ROV_EXIT_AFTER_FIRST_PAINT", "XAUTHORITY", "WAYLAND_DISPLAY"):
            self.env.pop(name, None)
        self.env.update(DISPLAY=self.display, HOME=self.home, XDG_DATA_HOME=os.path.join(self.home, "data"),
                        XDG_CONFIG_HOME=os.path.join(self.home, "config"), XDG_RUNTIME_DIR=runtime,
                        QT_QPA_PLATFORM="xcb", LC_ALL="C.UTF-8")
        # Without a session bus, D-Bus would start one for the display (autolaunch) that outlives
        # the test, and Qt's connection to it races the program's exit. A test that wants a bus
        # runs inside one of its own (dbus-run-session); the others get an address that is none.
        self.env.setdefault("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + os.path.join(runtime, "no-session-bus"))
        self.env.update(env or {})
        # In sanitized builds: the system libraries' own leaks on a real display are not the game's.
        suppressions = os.path.join(os.path.dirname(os.path.abspath(__file__)), "lsan-system.supp")
        self.env["LSAN_OPTIONS"] = ":".join(filter(None, [os.environ.get("LSAN_OPTIONS"),
                                                          "suppressions=" + suppressions, "print_suppressions=0"]))
        if window_manager:
            # A window manager maximises the table as a desktop does, and moves it off 0, 0.
            # It takes over the screen before the table is shown: it says so on the root window.
            # On a busy machine it now and then gives up at its start: then it is started again.
            log = os.path.join(self.home, "openbox.txt")
            for attempt in range(3):
                with open(log, "wb") as f:
                    self.window_manager = subprocess.Popen(["openbox"], env=self.env, stdout=subprocess.DEVNULL,
                                                           stderr=f)
                if wait_for("the window manager to take the screen", self._manager_up, 60, 0.05) == "up":
                    break
                self.window_manager.wait()
            else:
                with open(log, "rb") as f:
                    raise Failure("the window manager ended with code %s: %s"
                                  % (self.window_manager.returncode, f.read().decode(errors="replace").strip()))
        self.stderr_file = open(self.stderr_path, "wb")
        self.proc = subprocess.Popen([program], env=self.env, stdout=subprocess.DEVNULL, stderr=self.stderr_file)
        self.table = self.find_window(TABLE_TITLE, 60)

    # --- the X server and the program ---------------------------------------------------
    def _start_xvfb(self):
        read_end, write_end = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", self.screen + "x24",
                                 "-nolisten", "tcp"], pass_fds=(write_end,), stderr=subprocess.DEVNULL)
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + 20
        while not number.endswith(b"\n"):
            if time.monotonic() > deadline or xvfb.poll() is not None:
                raise Failure("Xvfb did not start")
            chunk = os.read(read_end, 16)
            if not chunk:
                raise Failure("Xvfb did not say its display")
            number += chunk
        os.close(read_end)
        return xvfb, ":" + number.decode().strip()

    def xdotool(self, *args, check=True):
        out = subprocess.run(["xdotool"] + [str(a) for a in args], env=self.env, capture_output=True, timeout=30)
        if check and out.returncode != 0:
            raise Failure("xdotool %s failed: %s" % (" ".join(map(str, args)), out.stderr.decode().strip()))
        return out.stdout.decode()

    def windows(self, title):
        """The visible windows of the given title (ignoring Qt's 1 x 1 helper windows)."""
        out = self.xdotool("search", "--onlyvisible", "--name", "^%s$" % title, check=False)
        found = []
        for line in out.split():
            w = int(line)
            size = self.xdotool("getwindowgeometry", w, check=False)
            if "Geometry: 1x1" not in size and size:
                found.append(w)
        return found

    def open_menu(self, *keys, window=None, timeout=60):
        """Opens a menu and its submenus by their keys (e.g. "alt+h", "d"), each key sent only once the
        menu the key before it opened is on screen, so a slow start never sends a key to the table;
        window: the window whose menu bar it is (the table's unless told)."""
        def popups():
            out = self.xdotool("search", "--onlyvisible", "--class", "rovagnolo", check=False)
            return len(out.split())
        for key in keys:
            before = popups()
            self.key(window or self.table, key)
            wait_for("the menu that %s opens" % key, lambda: popups() > before or None, timeout, 0.05)

    def find_window(self, title, timeout):
        def look():
            self.check_running()
            found = self.windows(title)
            return found[0] if found else None
        return wait_for("the window " + title, look, timeout, 0.1)

    def _manager_up(self):
        """"up" once the window manager has taken the screen, "ended" if it gave up first."""
        if self.window_manager.poll() is not None:
            return "ended"
        x = XConnection(self.display)
        try:
            return "up" if x.property_length(x.root, "_NET_SUPPORTING_WM_CHECK") > 0 else None
        finally:
            x.close()

    def check_running(self):
        if self.proc.poll() is not None:
            raise Failure("the program ended with code %s:\n%s" % (self.proc.returncode, self.stderr()))

    def check_alive(self):
        """Fails at once when the X server, or the program unasked, has ended."""
        if self.xvfb.poll() is not None:
            raise Failure("the X server on %s ended with code %s" % (self.display, self.xvfb.returncode))
        if self.proc is not None and not self.ending:
            self.check_running()

    def stderr(self):
        if not self.stderr_file:
            return ""
        self.stderr_file.flush()
        with open(self.stderr_path, "rb") as f:
            return f.read().decode(errors="replace")

    def set_maximised(self, maximised, window=None):
        x = XConnection(self.display)
        try:
            x.set_maximised(window or self.table, maximised)
        finally:
            x.close()

    def close_window(self, window):
        x = XConnection(self.display)
        try:
            x.close_window(window)
        finally:
            x.close()

    def wait_exit(self, timeout):
        self.ending = True
        try:
            return self.proc.wait(timeout)
        except subprocess.TimeoutExpired:
            raise Failure("the program did not end within %.0f s" % timeout)

    def stop(self):
        if self in _watched:
            _watched.remove(self)
        if self.proc is not None and self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()
        if self.stderr_file:
            self.stderr_file.close()
        if self.window_manager and self.window_manager.poll() is None:
            self.window_manager.terminate()
            self.window_manager.wait()
        end(self.xvfb)
        if not self.keep_home:
            shutil.rmtree(self.home, ignore_errors=True)

    # --- seeing --------------------------------------------------------------------------
    def shot(self, window=None):
        out = subprocess.run(["import", "-window", str(window or self.table), "-depth", "8", "ppm:-"], env=self.env,
                             capture_output=True, timeout=30)
        if out.returncode != 0:
            self.check_running()
            raise Failure("import failed: " + out.stderr.decode().strip())
        return Shot(out.stdout)

    def still_shot(self, window=None, timeout=60):
        """A screenshot of the window once it has been drawn and stands still (two alike in a
        row): what a person reads, never a picture half repainted."""
        last = []

        def still():
            shot = self.shot(window)
            if last and last[-1].ppm == shot.ppm:
                return shot
            last[:] = [shot]
            return None
        return wait_for("the window to stand still", still, timeout, 0.1)

    def keep(self, name, shot=None, window=None):
        """Keeps a screenshot of a stage in the shots folder."""
        if not self.shots_dir:
            return
        self.shot_number += 1
        (shot or self.shot(window)).save(os.path.join(self.shots_dir, "%02d-%s.png" % (self.shot_number, name)))

    # --- acting --------------------------------------------------------------------------
    def click(self, x, y, window=None):
        """A click at a pixel of a window (the windows lie at 0, 0 without a window manager)."""
        # No --sync: it waits for a motion that never comes when the pointer is already there.
        if self.window_manager:  # the window lies where the manager put it
            self.xdotool("mousemove", "--window", window or self.table, int(x), int(y), "click", 1)
        else:
            self.xdotool("mousemove", int(x), int(y), "click", 1)

    def key(self, window, *keys):
        self.xdotool("windowfocus", "--sync", window, check=False)
        self.xdotool("key", "--clearmodifiers", *keys)

    def file(self, name):
        path = os.path.join(self.data_dir, name)
        with open(path, "rb") as f:
            return f.read()

    def write_file(self, name, data):
        path = os.path.join(self.data_dir, name)
        with open(path, "wb") as f:
            f.write(data)


class reported:
    """The steps of a test on a session, in a `with` block: a Failure keeps a screenshot of the
    whole screen and prints the program's standard error, and the session is stopped however
    the steps end. `code` is then the script's exit code (0, or 1 after a Failure)."""

    def __init__(self, session):
        self.session = session
        self.code = 0

    def __enter__(self):
        return self

    def __exit__(self, kind, error, trace):
        try:
            if kind is None or not issubclass(kind, Failure):
                return False
            try:
                self.session.keep("failure", window="root")
            except Exception:
                pass
            print("FAILED: %s\nprogram's standard error:\n%s" % (error, self.session.stderr()), file=sys.stderr)
            self.code = 1
            return True
        finally:
            self.session.stop()


def quit_by_menu(session, timeout):
    """"&Quit" on the table's menu bar: the program must end with code 0 and no sanitizer report."""
    session.key(session.table, "alt+q")
    # In the middle of a hand the game asks first: Yes.
    deadline = time.monotonic() + 3
    while time.monotonic() < deadline and session.proc.poll() is None:
        boxes = session.windows(BOX_TITLE)
        for box in boxes:  # the question, and any message box that was open (which ignores the key)
            session.key(box, "alt+y")
        if boxes:
            break
        time.sleep(0.1)
    code = session.wait_exit(timeout)
    errors = session.stderr()
    if code != 0:
        raise Failure("&Quit ended the program with code %d:\n%s" % (code, errors))
    if sanitizer_report(errors):
        raise Failure("the sanitizers reported:\n" + errors)


def sanitizer_report(text):
    return any(word in text for word in ("AddressSanitizer", "LeakSanitizer", "runtime error:"))
