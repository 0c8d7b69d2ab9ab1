#!/usr/bin/env python3
"""The arrangement rules make_music.py keeps, tried on small pieces that break them."""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import make_music as mm  # noqa: E402


def piece(melody, chords, extra="", form="A"):
    text = f"""tempo: 120
time: 4/4
melody: flute 90
chords: {extra or 'harp 50'}
bass: cello 60
step: q
pattern: B123 123 123 123
form: {form}
[A]
melody: {melody}
chords: {chords}
"""
    return mm.parse_piece("test", text)


class ArrangementRules(unittest.TestCase):
    def test_chords_lie_under_the_tune(self):
        # A low tune: the C major chord voiced from G3 would reach over C4 and E4.
        for melody in ("C4w", "E4h C4h", "G3w"):
            with self.subTest(melody=melody):
                p = piece(melody, "C:w")
                _, events, _, _ = mm.build(p)
                mm.check_arrangement(p, [(0, 120)], events)
                for start, end, pitch in events["chords"]:
                    tune = mm.sounding(events["melody"], start, end)
                    self.assertTrue(pitch < min(tune) or pitch - 12 < 36, (melody, pitch))

    def test_the_doubling_of_a_repeat_keeps_the_chords_under_it(self):
        # Played again, the tune is doubled an octave below (G4 under G5): a G major seventh
        # voiced from G3 would sound its G4 on the doubling and its F sharp 4 a semitone
        # under it.
        p = piece("G5w", "Gmaj7:w", form="A A")
        _, events, _, _ = mm.build(p)
        mm.check_arrangement(p, [(0, 120)], events)
        self.assertTrue(events["double"])
        for start, end, pitch in events["chords"] + events["pad"]:
            doubling = mm.sounding(events["double"], start, end)
            if doubling:
                self.assertLess(pitch, min(doubling) - 1, (start, pitch))

    def test_every_chord_change_has_its_bass(self):
        # Changes on a step and between steps.
        for chords in ("C:h G:h", "C:q. G:e+h", "C:e G:q.+h"):
            with self.subTest(chords=chords):
                p = piece("C5w", chords)
                _, events, _, _ = mm.build(p)
                mm.check_arrangement(p, [(0, 120)], events)
                self.assertEqual(sorted({s for s, _, _ in events["bass"]} & set(p.chord_starts)),
                                 sorted(p.chord_starts))

    def test_slow_attack_instruments_carry_no_quick_notes(self):
        p = piece("C5w", "C:w", extra="strings 50")
        p.settings["pattern"] = "B123 123 123 123"
        _, events, _, _ = mm.build(p)
        mm.check_arrangement(p, [(0, 120)], events)  # quarters at 120: 0.5 s, fine
        p = piece("C5w", "C:w", extra="choir 50")
        p.settings["step"] = "e"
        p.settings["pattern"] = "B123 123 123 123 123 123 123 123"
        _, events, _, _ = mm.build(p)
        with self.assertRaises(mm.PieceError):
            mm.check_arrangement(p, [(0, 140)], events)  # eighths at 140: 0.21 s


if __name__ == "__main__":
    unittest.main()
