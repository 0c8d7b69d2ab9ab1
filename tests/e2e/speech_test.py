#!/usr/bin/env python3
""""Speak the game" in a real window under Xvfb with openbox, heard by a speech server of
the test's own.

The test starts speech-dispatcher on a socket in a folder of its own, with one output
module: the generic module running a shell line that writes each sentence and its
language to a file instead of to a sound card. The program reaches it through
SPEECHD_ADDRESS. A person turns "Options" > "Speak the game" on with the keys, plays a
whole hand by clicking, presses R, and the file must hold, in English, the deal, the
other's declaration or answer, cards of both players, a trick's taker, the hand's result
and the last sentence twice. A second run in Italian, the option kept in its file, must
speak Italian; a third, whose speech server does not exist, must say so once and play on.

usage: speech_test.py PROGRAM SHOTS_DIR
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

from table_player import LONG, Player
from table_session import BOX_TITLE, SKIP, Failure, Session, end, quit_by_menu, reported, run_script, wait_for

MODULES = "/usr/lib/speech-dispatcher-modules"
ITALIAN = {"LANG": "it_IT.UTF-8", "LC_ALL": "it_IT.UTF-8", "LANGUAGE": "it"}


class SpeechServer:
    """speech-dispatcher in single-application mode on a socket of its own; ended by its id."""

    def __init__(self):
        self.dir = tempfile.mkdtemp(prefix="rov-speech-")
        self.socket = os.path.join(self.dir, "socket")
        self.said_path = os.path.join(self.dir, "said.txt")
        conf = os.path.join(self.dir, "conf")
        os.makedirs(os.path.join(conf, "modules"))
        with open(os.path.join(conf, "speechd.conf"), "w") as f:
            f.write('LogLevel 3\nLogDir "%s"\nAddModule "record" "sd_generic" "record.conf"\n'
                    'DefaultModule record\nDefaultLanguage "en"\n'
                    # The module plays nothing, but the server opens an output all the same:
                    # libao's, which needs no sound server.
                    'AudioOutputMethod "libao"\n' % self.dir)
        with open(os.path.join(conf, "modules", "record.conf"), "w") as f:
            # A sentence takes a moment, as a voice's would, so sentences wait for each other.
            f.write("GenericExecuteSynth \"printf '%%s|%%s\\\\n' \\'$LANGUAGE\\' \\'$DATA\\' >> %s; sleep 0.2\"\n"
                    'GenericLanguage "en" "en" "utf-8"\nGenericLanguage "it" "it" "utf-8"\n'
                    'AddVoice "en" "MALE1" "en"\nAddVoice "it" "MALE1" "it"\nDefaultVoice "en"\n' % self.said_path)
        self.log = open(os.path.join(self.dir, "server.txt"), "wb")
        self.proc = subprocess.Popen(["speech-dispatcher", "-s", "-t", "0", "-c", "unix_socket", "-S", self.socket,
                                      "-C", conf, "-m", MODULES, "-P", os.path.join(self.dir, "pid")],
                                     stdin=subprocess.DEVNULL, stdout=self.log, stderr=self.log)
        wait_for("the speech server's socket", lambda: os.path.exists(self.socket), 30)
        self.env = {"SPEECHD_ADDRESS": "unix_socket:" + self.socket}

    def said(self):
        """(language, sentence) as the module was given them, in order."""
        try:
            with open(self.said_path, encoding="utf-8") as f:
                return [tuple(line.rstrip("\n").split("|", 1)) for line in f if "|" in line]
        except FileNotFoundError:
            return []

    def stop(self):
        end(self.proc)
        self.log.close()
        shutil.rmtree(self.dir, ignore_errors=True)


def heard(server, part, language=None):
    return any(part in text and (language is None or lang == language) for lang, text in server.said())


def english_hand(program, shots, server):
    s = Session(program, shots, env=server.env, window_manager=True)
    with reported(s) as run:
        p = Player(s)
        p.wait_table()
        # "Options" > "Speak the game", from the keys, as a blind player turns it on.
        s.open_menu("alt+o")
        s.keep("options-menu", window="root")
        s.key(s.table, "e")
        speech_file = os.path.join(s.data_dir, "speech")
        wait_for("the speech file", lambda: os.path.exists(speech_file) and s.file("speech") == b"Speak the game: Yes\n",
                 LONG)
        previous = p.cut()
        wait_for("the cut said aloud", lambda: heard(server, " deals"), LONG)
        hand = p.wait_deal(previous)
        p.declare(hand)
        p.play_hand(hand)
        p.wait_result(name="result")
        wait_for("the result said aloud", lambda: heard(server, "The hand is over"), LONG)
        said = server.said()
        # The server cuts a sentence at its full stops: each part is looked for by itself.
        for parts in ((" deals",), ("Computer declares", "Computer answers"), ("Player leads", "Player plays"),
                      ("Computer leads", "Computer plays"), ("takes the trick",), ("The hand is over",),
                      ("TOTAL: Player",)):
            if not any(part in text for _, text in said for part in parts):
                raise Failure("never said aloud: %r; said: %s" % (parts, said))
        if any(lang != "en" for lang, _ in said):
            raise Failure("not all in English: %s" % [x for x in said if x[0] != "en"][:3])
        # R, on the table: the last sentence once more.
        count = len(said)
        s.key(s.table, "r")
        wait_for("the last sentence again",
                 lambda: len(server.said()) > count and server.said()[-1] == said[-1], LONG)
        print("said aloud in one hand: %d sentences" % len(server.said()), flush=True)
        quit_by_menu(s, LONG)
    return run.code


def italian_cut(program, shots, server):
    s = Session(program, shots, env=dict(ITALIAN, **server.env), window_manager=True,
                prepare=lambda t: t.write_file("speech", b"Speak the game: Yes\n"))
    with reported(s) as run:
        p = Player(s)
        p.wait_table()
        before = len(server.said())
        p.cut(keep=False)
        wait_for("the cut said aloud in Italian", lambda: len(server.said()) > before, LONG)
        said = server.said()[before:]
        if any(lang != "it" for lang, _ in said):
            raise Failure("not in Italian: %s" % said)
        print("in Italian: %s" % said[0][1], flush=True)
    return run.code


def no_server(program, shots):
    """A speech server that is not there: told once, and the game plays on."""
    missing = os.path.join(tempfile.mkdtemp(prefix="rov-nospeech-"), "socket")
    s = Session(program, shots, env={"SPEECHD_ADDRESS": "unix_socket:" + missing}, window_manager=True,
                prepare=lambda t: t.write_file("speech", b"Speak the game: Yes\n"))
    with reported(s) as run:
        p = Player(s)
        p.wait_table()
        box = wait_for("the message that the game cannot speak", lambda: s.windows(BOX_TITLE), LONG)
        s.keep("no-speech-server", window="root")
        s.key(box[0], "Return")
        wait_for("the message box to close", lambda: not s.windows(BOX_TITLE), LONG)
        told = s.stderr().count("Speak the game:")
        if told != 1:
            raise Failure("the failure was told %d times:\n%s" % (told, s.stderr()))
        previous = p.cut(keep=False)
        p.wait_deal(previous, keep=False)  # the game plays on
        if s.windows(BOX_TITLE) or s.stderr().count("Speak the game:") != 1:
            raise Failure("told again:\n%s" % s.stderr())
    return run.code


def main(program, shots):
    if not shutil.which("speech-dispatcher") or not os.path.exists(os.path.join(MODULES, "sd_generic")):
        print("skipped: speech-dispatcher and its generic module are not installed")
        return SKIP
    shutil.rmtree(shots, ignore_errors=True)
    server = SpeechServer()
    try:
        code = english_hand(program, os.path.join(shots, "english"), server)
        code = code or italian_cut(program, os.path.join(shots, "italian"), server)
    finally:
        server.stop()
    return code or no_server(program, os.path.join(shots, "no-server"))


if __name__ == "__main__":
    run_script(main, 2)
