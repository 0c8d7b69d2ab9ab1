#!/usr/bin/env python3
"""Builds the game's background music: one Standard MIDI File (type 1) per piece.

Sources: tools/music/order.txt lists the menu captions, one a line, in menu order;
tools/music/pieces/<caption>.txt holds each piece's notes. The output is
data/music/<caption>.mid and src/options/music_catalogue.h (the caption list the
program compiles in). The output is deterministic: running the script again
rewrites the same bytes, and a .mid without a source is removed. `--check` writes nothing and fails if any generated file
is missing or differs from what the sources give.

Piece notation (one piece per file; '#' starts a comment; blank lines ignored)
------------------------------------------------------------------------------
Header lines, "name: value":
  tempo: 72            quarter notes per minute (also allowed inside a section)
  time: 3/4            time signature
  key: F major         key signature written to the file (no effect on the notes:
                       every note carries its own accidental)
  pickup: 1            beats before the first bar line (an upbeat), default 0
  melody: flute 92     instrument name and velocity of the tune
  second: clarinet 70  optional second voice (a duet or descant line)
  chords: harp 52      instrument and velocity of the accompaniment chords
  bass: cello 70       instrument and velocity of the bass notes
  pad: strings 34      optional: every chord held for its whole length
  voicing: 55          lowest MIDI note of the chord tones (default 55 = G3)
  basslow: 38          lowest MIDI note of the bass (default 38 = D2)
  step: e              length of one accompaniment step (a duration, see below)
  pattern: B 1 2 3     one bar of accompaniment, one token a step:
                         B    the chord's bass note (the slash note, else the root)
                         F    the chord's fifth in the bass register
                         1-6  chord tones counted upwards from the voicing floor
                              (several digits sound together: 123)
                         B13  letters and digits combine
                         .    let the previous step ring on
                         _    silence
                       A note lasts until the next step that is not '.'.
  form: A A B A        the order in which the sections are played

Sections: a line "[A]" starts section A; until the next "[X]" its lines are
  melody: ...          the tune (several lines are joined)
  second: ...          the second voice, the same length as the tune
  chords: ...          chord symbols with lengths, the same length as the tune
  tempo/step/pattern   override the header values for this section only

Notes: letter, optional accidental (# or b, doubled allowed), octave (C4 = middle
  C = MIDI 60), length: G4q  Bb3e.  F#5h+q  C##4s
Rests: r and a length: rq  rh.
Lengths: w h q e s x (whole to 32nd); a leading 3 makes a triplet (3e = a third
  of a quarter); a trailing '.' dots it ('..' double dots); '+' ties lengths.
Chords: root, optional accidental, quality, optional "/bass", ':' and a length:
  C:h  F#m:q  G7/B:w  Bbmaj7:h.  Edim7:q  N:h (no chord).  Qualities: (major)
  m 7 m7 maj7 6 m6 dim dim7 m7b5 aug sus2 sus4 7sus4 9
'|' is a bar line: the script checks that it falls on a bar boundary.

Arrangement rules the script keeps (and refuses a piece that breaks them): every chord
change strikes its bass note; chord and pad notes are moved down by octaves until they lie
under the tune (the melody, or the second voice where the melody rests); a slow-attack
instrument (strings, choir, voice) never plays a note shorter than 0.25 s.
"""

import re
import sys
from fractions import Fraction
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
TOOLS = ROOT / "tools" / "music"
ORDER_FILE = TOOLS / "order.txt"
PIECES_DIR = TOOLS / "pieces"
OUT_DIR = ROOT / "data" / "music"
HEADER = ROOT / "src" / "options" / "music_catalogue.h"
LEVELS_FILE = TOOLS / "levels.txt"  # per piece gain in dB, from tools/music/level_pieces.sh

TPQ = 480  # ticks per quarter note

# The chord and pad voices' release is shortened through the SoundFont NRPN of the volume
# envelope's release (generator 38, data entry centred on 8192): their tails overlap the
# next chords under the reverb, and kept whole they doubled the voices that sound at once,
# and so the synthesiser's work while the game waits.
RELEASE_GENERATOR = 38
ACCOMPANIMENT_RELEASE = -2400  # NRPN data units off the centre

INSTRUMENTS = {  # General MIDI programs, 0-based
    "piano": 0, "harpsichord": 6, "celesta": 8, "musicbox": 10, "vibraphone": 11,
    "organ": 19, "accordion": 21, "guitar": 24, "bass": 32, "violin": 40,
    "viola": 41, "cello": 42, "contrabass": 43, "pizzicato": 45, "harp": 46,
    "strings": 48, "slowstrings": 49, "choir": 52, "voice": 53, "trumpet": 56,
    "trombone": 57, "horn": 60, "brass": 61, "oboe": 68, "englishhorn": 69,
    "bassoon": 70, "clarinet": 71, "piccolo": 72, "flute": 73, "recorder": 74,
}

LETTERS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"": 0, "#": 1, "##": 2, "b": -1, "bb": -2}
QUALITIES = {
    "": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10),
    "maj7": (0, 4, 7, 11), "6": (0, 4, 7, 9), "m6": (0, 3, 7, 9),
    "dim": (0, 3, 6), "dim7": (0, 3, 6, 9), "m7b5": (0, 3, 6, 10),
    "aug": (0, 4, 8), "sus2": (0, 2, 7), "sus4": (0, 5, 7),
    "7sus4": (0, 5, 7, 10), "9": (0, 4, 7, 10, 14),
}
KEYS = {  # tonic -> sharps (+) or flats (-) of its major key
    "Cb": -7, "Gb": -6, "Db": -5, "Ab": -4, "Eb": -3, "Bb": -2, "F": -1, "C": 0,
    "G": 1, "D": 2, "A": 3, "E": 4, "B": 5, "F#": 6, "C#": 7,
}
LENGTHS = {"w": 4, "h": 2, "q": 1, "e": Fraction(1, 2), "s": Fraction(1, 4),
           "x": Fraction(1, 8)}
CAPTION_OK = re.compile(r"^[^\W_][\w .'-]*$")  # letters of any language, digits, space . ' -
COMMENT_RE = re.compile(r"(^|\s)#.*$")

NOTE_RE = re.compile(r"^([A-G])(##|#|bb|b)?(\d)(.+)$")
CHORD_RE = re.compile(r"^([A-G])(#|b)?([a-z0-9]*)(?:/([A-G])(#|b)?)?:(.+)$")
LENGTH_RE = re.compile(r"^(3?)([whqesx])(\.{0,2})$")


class PieceError(Exception):
    pass


def parse_length(text):
    """A length in ticks from 'q', 'e.', '3e', 'h+q'."""
    total = Fraction(0)
    for part in text.split("+"):
        m = LENGTH_RE.match(part)
        if not m:
            raise PieceError(f"bad length '{text}'")
        beats = Fraction(LENGTHS[m.group(2)])
        if m.group(1):
            beats = beats * Fraction(2, 3)
        dots = len(m.group(3))
        beats = beats * (Fraction(2) - Fraction(1, 2 ** dots))
        total += beats
    ticks = total * TPQ
    if ticks.denominator != 1:
        raise PieceError(f"length '{text}' is not a whole number of ticks")
    return int(ticks)


def parse_pitch(letter, accidental, octave):
    return 12 * (int(octave) + 1) + LETTERS[letter] + ACCIDENTALS[accidental or ""]


class Piece:
    def __init__(self, caption):
        self.caption = caption
        self.settings = {"tempo": "80", "time": "4/4", "key": "C major", "pickup": "0",
                         "voicing": "55", "basslow": "38", "step": "q", "pattern": "B 1 2 3"}
        self.parts = {}  # role -> (program, velocity)
        self.sections = {}  # name -> dict(melody, second, chords, settings)
        self.section_order = []
        self.form = []
        self.chord_starts = []  # tick of every chord change, filled by build()


def parse_piece(caption, text):
    piece = Piece(caption)
    current = None
    for lineno, raw in enumerate(text.splitlines(), 1):
        line = COMMENT_RE.sub("", raw).strip()  # '#' after a letter is a sharp
        if not line:
            continue
        try:
            m = re.match(r"^\[(\w+)\]$", line)
            if m:
                name = m.group(1)
                if name in piece.sections:
                    raise PieceError(f"section {name} defined twice")
                current = {"melody": [], "second": [], "chords": [], "settings": {}}
                piece.sections[name] = current
                continue
            if ":" not in line:
                raise PieceError("expected 'name: value'")
            name, value = (s.strip() for s in line.split(":", 1))
            if name in ("melody", "second", "chords") and current is not None:
                current[name].append(value)
            elif name in ("melody", "second", "chords", "bass", "pad"):
                if current is not None:
                    raise PieceError(f"'{name}' instrument line inside a section")
                words = value.split()
                if len(words) != 2 or words[0] not in INSTRUMENTS:
                    raise PieceError(f"'{name}' needs an instrument name and a velocity")
                piece.parts[name] = (INSTRUMENTS[words[0]], int(words[1]))
            elif name in ("tempo", "step", "pattern"):
                (current["settings"] if current is not None else piece.settings)[name] = value
            elif name in ("time", "key", "pickup", "voicing", "basslow"):
                piece.settings[name] = value
            elif name == "form":
                piece.form = value.split()
            else:
                raise PieceError(f"unknown line '{name}'")
        except (PieceError, ValueError) as err:
            raise PieceError(f"{caption}.txt line {lineno}: {err}") from None
    for role in ("melody", "chords", "bass"):
        if role not in piece.parts:
            raise PieceError(f"{caption}.txt: no '{role}' instrument")
    if not piece.form:
        raise PieceError(f"{caption}.txt: no form")
    for name in piece.form:
        if name not in piece.sections:
            raise PieceError(f"{caption}.txt: form names unknown section {name}")
    return piece


def parse_melody(tokens):
    """[(length, pitch or None)] and bar-line positions (tick offsets)."""
    notes, bars, at = [], [], 0
    for tok in tokens:
        if tok == "|":
            bars.append(at)
            continue
        if tok.startswith("r"):
            length, pitch = parse_length(tok[1:]), None
        else:
            m = NOTE_RE.match(tok)
            if not m:
                raise PieceError(f"bad note '{tok}'")
            pitch = parse_pitch(m.group(1), m.group(2), m.group(3))
            length = parse_length(m.group(4))
        notes.append((length, pitch))
        at += length
    return notes, bars, at


def parse_chords(tokens):
    """[(length, bass pitch class, [pitch classes]) or (length, None, None)]."""
    chords, bars, at = [], [], 0
    for tok in tokens:
        if tok == "|":
            bars.append(at)
            continue
        if tok.startswith("N:"):
            length = parse_length(tok[2:])
            chords.append((length, None, None))
            at += length
            continue
        m = CHORD_RE.match(tok)
        if not m or m.group(3) not in QUALITIES:
            raise PieceError(f"bad chord '{tok}'")
        root = LETTERS[m.group(1)] + ACCIDENTALS[m.group(2) or ""]
        tones = [(root + i) % 12 for i in QUALITIES[m.group(3)]]
        bass = root % 12
        if m.group(4):
            bass = (LETTERS[m.group(4)] + ACCIDENTALS[m.group(5) or ""]) % 12
        length = parse_length(m.group(6))
        chords.append((length, bass, tones))
        at += length
    return chords, bars, at


def place(pitch_class, low):
    """The pitch of this pitch class in the octave starting at `low`."""
    return low + (pitch_class - low) % 12


def voiced(tones, floor):
    """Chord tones in close position upwards from `floor`, repeated an octave up."""
    lowest = sorted(place(pc, floor) for pc in tones)
    return lowest + [p + 12 for p in lowest]


def parse_pattern(text):
    steps = []
    for tok in text.split():
        if tok in (".", "_"):
            steps.append(tok)
            continue
        if not re.fullmatch(r"[BF1-6]+", tok):
            raise PieceError(f"bad pattern step '{tok}'")
        steps.append(tok)
    return steps


def build(piece):
    """Returns (tempo map [(tick, bpm)], {role: [(start, end, pitch)]}, total ticks)."""
    num, den = (int(x) for x in piece.settings["time"].split("/"))
    bar = num * TPQ * 4 // den
    pickup = parse_length_beats(piece.settings["pickup"])
    floor = int(piece.settings["voicing"])
    basslow = int(piece.settings["basslow"])
    events = {role: [] for role in ("melody", "second", "double", "chords", "bass", "pad")}
    tempos = []
    phrases = []  # (start, end) of every melody line as played: the span of one swell
    seen = {}
    t = 0
    for index, name in enumerate(piece.form):
        sec = piece.sections[name]
        seen[name] = seen.get(name, 0) + 1
        again = seen[name]  # 1 the first time this section is played
        settings = dict(piece.settings)
        settings.update(sec["settings"])
        where = f"{piece.caption}: section {name}"
        try:
            melody, mbars, mlen = parse_melody(" ".join(sec["melody"]).split())
            chords, cbars, clen = parse_chords(" ".join(sec["chords"]).split())
            second, sbars, slen = parse_melody(" ".join(sec["second"]).split())
        except PieceError as err:
            raise PieceError(f"{where}: {err}") from None
        if clen != mlen or (sec["second"] and slen != mlen):
            raise PieceError(f"{where}: melody {mlen / TPQ} beats, chords {clen / TPQ}, "
                             f"second {slen / TPQ}")
        for label, marks in (("melody", mbars), ("chords", cbars), ("second", sbars)):
            for mark in marks:
                if (t + mark - pickup) % bar:
                    raise PieceError(f"{where}: {label} bar line at beat "
                                     f"{mark / TPQ} is off the bar")
        tempo = int(settings["tempo"])
        if not tempos or tempos[-1][1] != tempo:
            tempos.append((t, tempo))
        at = t
        for line in sec["melody"]:
            length = parse_melody(line.split())[2]
            if length:
                phrases.append((at, at + length))
            at += length
        if not sec["second"] and again >= 2 and any(p is not None for _, p in melody):
            # A repeat is never a copy: the second time a voice doubles the tune an octave
            # below (the chords then keep under it too), and later times also double the
            # bass an octave above.
            double = [(length, None if pitch is None or pitch - 12 < 48 else pitch - 12)
                      for length, pitch in melody]
        else:
            double = []
        for role, line in (("melody", melody), ("second", second), ("double", double)):
            at = t
            for length, pitch in line:
                if pitch is not None:
                    # A tiny gap lets repeated notes sound again.
                    events[role].append((at, at + max(length - TPQ // 16, length // 2), pitch))
                at += length
        step = parse_length(settings["step"])
        pattern = parse_pattern(settings["pattern"])
        if step * len(pattern) != bar:
            raise PieceError(f"{where}: pattern of {len(pattern)} steps does not fill a bar")
        at = t
        for length, bass, tones in chords:
            end = at + length
            if tones is not None:
                piece.chord_starts.append(at)
                if "pad" in piece.parts:
                    for p in voiced(tones, floor)[:len(tones)]:
                        events["pad"].append((at, end, p))
                before = len(events["bass"])
                accompany(events, pattern, step, bar, pickup, at, end, bass, tones,
                          floor, basslow)
                if again >= (2 if sec["second"] else 3):
                    events["bass"] += [(a, b, q + 12) for a, b, q in events["bass"][before:]]
            at = end
        t += mlen
    below_tune(events)
    return tempos, events, t, phrases


def sounding(notes, start, end):
    """Pitches of `notes` that sound at some time in [start, end)."""
    return [p for a, b, p in notes if a < end and b > start]


def lowest_free(events, start, end):
    """The lowest pitch an accompaniment note sounding in [start, end) may not reach: the tune
    (the melody, or the second voice where the melody rests), and the doubling of a repeat
    less a semitone, so the chords neither cross the doubling nor rub against it from just
    below. None where neither sounds."""
    tune = sounding(events["melody"], start, end) or sounding(events["second"], start, end)
    limits = [min(tune)] if tune else []
    doubling = sounding(events["double"], start, end)
    if doubling:
        limits.append(min(doubling) - 1)
    return min(limits) if limits else None


def below_tune(events):
    """Moves every chord and pad note down by octaves until it lies under the tune (see
    lowest_free), so no accompaniment note sounds above or on the tune or its doubling."""
    for role in ("chords", "pad"):
        moved = []
        for start, end, pitch in events[role]:
            limit = lowest_free(events, start, end)
            if limit is not None:
                while pitch >= limit and pitch - 12 >= 36:
                    pitch -= 12
            moved.append((start, end, pitch))
        events[role] = moved


# Instruments whose sound swells in slowly: they carry only notes long enough to speak.
SLOW_ATTACK = {"strings", "slowstrings", "choir", "voice"}
SHORTEST_SLOW_NOTE = 0.25  # seconds


def seconds_at(tempos, tick):
    """The time of `tick` in seconds under the tempo map."""
    seconds = 0.0
    for i, (at, bpm) in enumerate(tempos):
        nxt = tempos[i + 1][0] if i + 1 < len(tempos) else tick
        if at >= tick:
            break
        seconds += (min(nxt, tick) - at) / TPQ * 60 / bpm
    return seconds


def check_arrangement(piece, tempos, events):
    """The rules every arrangement keeps: a bass note at every chord change, no chord or
    pad note on or above the tune, no slow-attack instrument on quick notes."""
    names = {number: name for name, number in INSTRUMENTS.items()}
    for role, (program, _) in piece.parts.items():
        if names[program] not in SLOW_ATTACK:
            continue
        for start, end, _ in events[role]:
            if seconds_at(tempos, end) - seconds_at(tempos, start) < SHORTEST_SLOW_NOTE - 1e-9:
                raise PieceError(f"{piece.caption}: {names[program]} ({role}) plays a note of "
                                 f"{seconds_at(tempos, end) - seconds_at(tempos, start):.2f} s at "
                                 f"beat {start / TPQ}: too quick for its slow attack")
    bass_starts = {start for start, _, _ in events["bass"]}
    for start in piece.chord_starts:
        if start not in bass_starts:
            raise PieceError(f"{piece.caption}: no bass note at the chord change at beat "
                             f"{start / TPQ}")
    for role in ("chords", "pad"):
        for start, end, pitch in events[role]:
            limit = lowest_free(events, start, end)
            if limit is not None and pitch >= limit and pitch - 12 >= 36:
                raise PieceError(f"{piece.caption}: {role} note {pitch} at beat {start / TPQ} "
                                 f"is not under the tune")


def parse_length_beats(text):
    ticks = Fraction(text) * TPQ
    if ticks.denominator != 1:
        raise PieceError(f"pickup '{text}' is not a whole number of ticks")
    return int(ticks)


def accompany(events, pattern, step, bar, pickup, start, end, bass, tones, floor, basslow):
    """Plays the bar pattern over one chord from `start` to `end`."""
    chord = voiced(tones, floor)
    fifth = (tones[0] + 7) % 12
    first = start - (start - pickup) % step  # steps are aligned to the bar grid
    if first < start:
        # A chord that changes between steps still gets its bass note at once.
        events["bass"].append((start, min(first + step, end), place(bass, basslow)))
    t = first
    while t < end:
        if t >= start:
            index = ((t - pickup) % bar) // step
            tok = pattern[index]
            if t == start and tok == ".":
                # A chord that starts on a held step strikes the step it would ring from.
                back = index
                while pattern[back] == "." and back > 0:
                    back -= 1
                tok = pattern[back]
            if t == start and tok != "_" and "B" not in tok and "F" not in tok:
                tok = "B" + ("" if tok == "." else tok)  # every chord change has its bass
            if tok not in (".", "_"):
                # The note rings through following '.' steps, but not past the chord.
                stop, j = t + step, index + 1
                while stop < end and pattern[j % len(pattern)] == ".":
                    stop += step
                    j += 1
                stop = min(stop, end)
                for ch in tok:
                    if ch == "B":
                        events["bass"].append((t, stop, place(bass, basslow)))
                    elif ch == "F":
                        events["bass"].append((t, stop, place(fifth, basslow)))
                    else:
                        events["chords"].append((t, stop, chord[int(ch) - 1]))
        t += step


def vlq(n):
    out = [n & 0x7F]
    n >>= 7
    while n:
        out.append((n & 0x7F) | 0x80)
        n >>= 7
    return bytes(reversed(out))


def track(events):
    """events: [(tick, order, bytes)] -> an MTrk chunk."""
    data = bytearray()
    last = 0
    for tick, _, payload in sorted(events):
        data += vlq(tick - last) + payload
        last = tick
    data += vlq(0) + b"\xff\x2f\x00"
    return b"MTrk" + len(data).to_bytes(4, "big") + bytes(data)


def meta(kind, payload):
    return bytes([0xFF, kind]) + vlq(len(payload)) + payload


class Dynamics:
    """Phrase dynamics: each melody line swells to about two thirds of its length and
    falls back towards its end; the note on which a phrase ends is accented a little
    (a cadence); the piece grows a little louder towards its last sections. Velocity
    carries the shape of each note, controller 11 (expression) the swell of held ones."""

    def __init__(self, phrases, total, tempos):
        self.phrases = sorted(phrases)
        self.total = max(total, 1)

    def phrase_at(self, tick):
        for start, end in self.phrases:
            if start <= tick < end:
                return start, end
        return None

    def swell(self, tick):
        span = self.phrase_at(tick)
        if span is None:
            return 1.0
        x = (tick - span[0]) / (span[1] - span[0])
        return 0.86 + 0.22 * x / 0.65 if x < 0.65 else 1.08 - 0.18 * (x - 0.65) / 0.35

    def growth(self, tick):
        return 0.94 + 0.1 * tick / self.total

    def velocity(self, tick, accent):
        level = self.swell(tick) * self.growth(tick)
        span = self.phrase_at(tick)
        if accent and span is not None and span[1] - tick <= 2 * TPQ and tick - span[0] > TPQ:
            level *= 1.06  # the cadence of the phrase
        return level

    def expression(self):
        """(tick, value) every quarter note through the piece, only where it changes."""
        out, last = [], None
        for tick in range(0, self.total + 1, TPQ):
            value = max(60, min(127, round(118 * self.swell(tick) / 1.08)))
            if value != last:
                out.append((tick, value))
                last = value
        return out


def read_levels():
    """caption -> gain in dB, from levels.txt ("gain<TAB>caption" lines)."""
    levels = {}
    if LEVELS_FILE.exists():
        for line in LEVELS_FILE.read_text(encoding="utf-8").splitlines():
            line = line.strip()
            if line and not line.startswith("#"):
                gain, caption = line.split("\t", 1)
                levels[caption] = float(gain)
    return levels


LEVELS = read_levels()


def volume_of(caption):
    """Channel volume (controller 7) for the piece's gain: FluidSynth attenuates by
    40 log10(volume / 127) dB, so 90 leaves 6 dB of room upwards."""
    gain = max(-20.0, min(5.9, LEVELS.get(caption, 0.0)))
    return max(1, min(127, round(90 * 10 ** (gain / 40))))


def to_midi(piece):
    tempos, events, total, phrases = build(piece)
    check_arrangement(piece, tempos, events)
    shape = Dynamics(phrases, total, tempos)
    num, den = (int(x) for x in piece.settings["time"].split("/"))
    tonic, mode = piece.settings["key"].split()
    minor = mode == "minor"
    sharps = KEYS[tonic] - (3 if minor else 0)
    conductor = [(0, 0, meta(0x03, piece.caption.encode("utf-8"))),
                 (0, 1, meta(0x58, bytes([num, den.bit_length() - 1, 24, 8]))),
                 (0, 2, meta(0x59, bytes([sharps & 0xFF, 1 if minor else 0])))]
    for tick, bpm in tempos:
        conductor.append((tick, 3, meta(0x51, (60_000_000 // bpm).to_bytes(3, "big"))))
    chunks = [track(conductor)]
    layout = {"melody": (0, 64, 40), "second": (1, 76, 40), "chords": (2, 50, 50),
              "bass": (3, 70, 35), "pad": (4, 64, 60)}  # channel, pan, reverb
    parts = dict(piece.parts)
    if events["double"] and "second" not in parts:  # the doubling of a repeat
        program, velocity = parts["melody"]
        parts["second"] = (program, velocity * 3 // 4)
    # The doubling plays on the second voice's channel.
    events["second"] = sorted(events["second"] + events.pop("double"))
    volume = volume_of(piece.caption)
    for role in ("melody", "second", "chords", "bass", "pad"):
        if role not in parts or not events[role]:
            continue
        program, velocity = parts[role]
        channel, pan, reverb = layout[role]
        evs = [(0, 0, meta(0x03, role.encode("ascii"))),
               (0, 1, bytes([0xC0 | channel, program])),
               (0, 2, bytes([0xB0 | channel, 7, volume])),
               (0, 3, bytes([0xB0 | channel, 10, pan])),
               (0, 4, bytes([0xB0 | channel, 91, reverb]))]
        if role in ("chords", "pad"):
            data = 8192 + ACCOMPANIMENT_RELEASE
            evs += [(0, 4.1, bytes([0xB0 | channel, 99, 120])),  # NRPN: a SoundFont generator
                    (0, 4.2, bytes([0xB0 | channel, 98, RELEASE_GENERATOR])),
                    (0, 4.3, bytes([0xB0 | channel, 38, data & 0x7F])),  # data entry, LSB first
                    (0, 4.4, bytes([0xB0 | channel, 6, data >> 7]))]
        for tick, value in shape.expression():
            evs.append((tick, 4, bytes([0xB0 | channel, 11, value])))
        accent = role in ("melody", "second")
        for start, end, pitch in events[role]:
            if not 0 <= pitch <= 127:
                raise PieceError(f"{piece.caption}: note {pitch} out of range")
            v = max(1, min(127, round(velocity * shape.velocity(start, accent))))
            # At equal ticks a note-off goes before a note-on of the same pitch.
            evs.append((start, 6, bytes([0x90 | channel, pitch, v])))
            evs.append((end, 5, bytes([0x80 | channel, pitch, 0])))
        chunks.append(track(evs))
    header = b"MThd" + (6).to_bytes(4, "big") + (1).to_bytes(2, "big") \
        + len(chunks).to_bytes(2, "big") + TPQ.to_bytes(2, "big")
    seconds = 0.0
    for i, (tick, bpm) in enumerate(tempos):
        nxt = tempos[i + 1][0] if i + 1 < len(tempos) else total
        seconds += (nxt - tick) / TPQ * 60 / bpm
    return header + b"".join(chunks), seconds


def catalogue(captions):
    lines = ["// The background music pieces in menu order; each is data/music/<caption>.mid "
             "(generated by tools/music/make_music.py).",
             "#pragma once", "", "#include <array>", "#include <string_view>", "",
             "namespace rov {", "",
             f"inline constexpr std::array<std::string_view, {len(captions)}> kMusicPieces = {{"]
    lines += [f'    "{c}",' for c in captions]
    lines += ["};", "", "}  // namespace rov", ""]
    return "\n".join(lines)


def main():
    check = "--check" in sys.argv[1:]
    captions = [c.strip() for c in ORDER_FILE.read_text(encoding="utf-8").splitlines() if c.strip()]
    problems = []
    if len(captions) != 17 or len(set(captions)) != len(captions):
        problems.append("order.txt must list 17 different captions")
    outputs = {}
    for caption in captions:
        if not CAPTION_OK.match(caption):
            problems.append(f"caption '{caption}' is not a safe file name")
            continue
        source = PIECES_DIR / f"{caption}.txt"
        try:
            data, seconds = to_midi(parse_piece(caption, source.read_text(encoding="utf-8")))
        except (PieceError, OSError) as err:
            problems.append(str(err))
            continue
        if not 45 <= seconds <= 180:
            problems.append(f"{caption}: {seconds:.1f} s is outside 45..180 s")
        print(f"{seconds:6.1f} s  {caption}")
        outputs[OUT_DIR / f"{caption}.mid"] = data
    known = {p.stem for p in PIECES_DIR.glob("*.txt")}
    for extra in sorted(known - set(captions)):
        problems.append(f"pieces/{extra}.txt is not listed in order.txt")
    outputs[HEADER] = catalogue(captions).encode("utf-8")
    strays = sorted(p for p in OUT_DIR.glob("*.mid") if p not in outputs)
    if check:
        problems += [f"{p.name} has no source" for p in strays]
    if problems:
        for p in problems:
            print("error:", p, file=sys.stderr)
        return 1
    stale = []
    for path, data in outputs.items():
        if path.exists() and path.read_bytes() == data:
            continue
        stale.append(path)
        if not check:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_bytes(data)
    for path in strays:
        path.unlink()
    if check and stale:
        for path in stale:
            print("error: out of date:", path.relative_to(ROOT), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
