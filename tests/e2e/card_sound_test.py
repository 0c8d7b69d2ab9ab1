#!/usr/bin/env python3
"""Every card sound is heard, and nothing is left open while nothing plays.

The program as installed runs in a real window under Xvfb, with a PulseAudio server of
the test's own whose only output is a null sink. The test sets the music to "None" from
the "&Music" menu and waits until no stream is open on the server; then it records the
sink's monitor while it cuts the pack and the program deals at the "Low" rate, and counts
the card sounds in the recording: two for the cut and 24 for the deal. (After a tied cut
the program plays the sound of the user's card and of the tie together: one more sound
for each tied round.) Once the deal is over no stream stays open. Skipped where
PulseAudio, Xvfb or xdotool are missing or the server cannot start.

usage: card_sound_test.py PROGRAM SHOTS_DIR
"""

import os
import shutil
import sys
import time

import sound_server
from sound_server import SoundServer
from table_player import LONG, Player
from table_session import SKIP, Failure, Session, run_script, sanitizer_report, wait_for

# "Low" (half a second between dealt cards, longer than the sound), card sound on.
SETTINGS = b" 1 \r\n 0 \r\n 1 \r\nPlayer\r\nComputer\r\n"


def no_streams(server):
    return not server.streams()


def main(program, shots):
    missing = sound_server.tools_missing()
    if missing:
        print("skipped: not installed: " + ", ".join(missing))
        return SKIP
    sound, rate = sound_server.wav_samples(
        os.path.join(os.path.dirname(program), "..", "share", "rovagnolo", "carta.wav"))
    if rate != sound_server.RATE:
        print("FAILED: the card sound is at %d Hz, the null sink at %d" % (rate, sound_server.RATE))
        return 1
    peak = max(abs(v) for v in sound)
    loud, quiet = peak // 4, peak // 20
    per_sound = len(sound_server.onsets(sound, loud, quiet)) or 1
    shutil.rmtree(shots, ignore_errors=True)
    server = SoundServer()
    if not server.start():
        print("skipped: pulseaudio could not start:\n" + server.log())
        server.stop()
        return SKIP

    os.environ.update(PULSE_SERVER=server.env["PULSE_SERVER"])
    s = Session(program, shots, settings=SETTINGS)
    recorder = None
    try:
        p = Player(s)
        p.wait_table()
        # Sequential music plays from the start; "None" is the first entry of "&Music".
        wait_for("the music's stream", server.streams, LONG, 0.2)
        s.open_menu("alt+m")
        s.key(s.table, "Return")
        wait_for("no stream open once the music is \"None\"", lambda: no_streams(server), LONG, 0.2)
        s.keep("music-none")

        recording = os.path.join(server.dir, "monitor.raw")
        recorder = server.record(recording)
        time.sleep(1)  # the recorder is connected before the first card
        previous = p.cut(keep=False)
        rounds = 1 + len(p.boxes_seen)  # "Repeat, please" after each tied round
        p.wait_deal(previous, keep=False)
        time.sleep(1)  # the last card's sound has been played out
        sound_server.end(recorder)
        with open(recording, "rb") as f:
            heard = sound_server.onsets(sound_server.samples(f.read()), loud, quiet)
        wanted = (2 * rounds + 24) * per_sound
        print("card sounds heard: %d of %d, at %s s" % (len(heard), wanted, ", ".join("%.2f" % t for t in heard)))
        if len(heard) != wanted:
            raise Failure("heard %d card sounds, wanted %d (%d cut rounds, 24 dealt)" % (len(heard), wanted, rounds))
        wait_for("no stream open after the deal", lambda: no_streams(server), LONG, 0.2)
        # With nothing sounding the game lets go of the server within seconds.
        wait_for("no connection to the server once nothing sounds", lambda: server.game_connections() == 0, LONG, 0.2)

        s.close_window(s.table)
        code = s.wait_exit(LONG)
        errors = s.stderr()
        if code != 0:
            raise Failure("the close box ended the program with code %d:\n%s" % (code, errors))
        if sanitizer_report(errors):
            raise Failure("the sanitizers reported:\n" + errors)
        return 0
    except Failure as e:
        try:
            s.keep("failure", window="root")
        except Exception:
            pass
        print("FAILED: %s\nprogram's standard error:\n%s" % (e, s.stderr()), file=sys.stderr)
        return 1
    finally:
        if recorder:
            sound_server.end(recorder)
        s.stop()
        server.stop()


if __name__ == "__main__":
    run_script(main, 2)
