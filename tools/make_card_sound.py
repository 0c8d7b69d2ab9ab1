#!/usr/bin/env python3
"""Synthesizes data/carta.wav, the sound of a card put down on the table.

A card laid on cloth makes three sounds at once: the table's short low thud (a
body resonance falling from about 190 Hz to 120 Hz under a burst of dark
noise, gone in a few hundredths of a second), the card's papery snap as its
edge touches down (a burst of noise between 1 and 5 kHz, about ten
milliseconds) and the brush of its face settling on the cloth (softer noise
of the same band, a few hundredths of a second). The snap and the brush are
what a laptop's small speakers, which give little below 300 Hz, still play:
tools/check_content.sh checks the sound through such a speaker against the
music. Mono, 16-bit PCM, 44.1 kHz, 0.13 s, peak at PEAK of full scale, which
stays under the music's peaks. The noise comes from a seeded generator, so
every run writes the same bytes.
"""

import math
import random
import struct
import sys
import wave
from pathlib import Path

RATE = 44100
LENGTH = 0.13  # seconds
PEAK = 0.12  # of full scale (-18 dB): under the peaks of every rendered piece
OUT = Path(__file__).resolve().parents[1] / "data" / "carta.wav"


def one_pole(samples, cutoff):
    """A first-order low-pass filter at `cutoff` Hz."""
    a = math.exp(-2 * math.pi * cutoff / RATE)
    out, y = [], 0.0
    for x in samples:
        y = (1 - a) * x + a * y
        out.append(y)
    return out


def high_pass(samples, cutoff):
    return [x - y for x, y in zip(samples, one_pole(samples, cutoff))]


def envelope(n, attack, decay, start=0.0):
    """A linear rise over `attack` s, then an exponential fall with time constant `decay`."""
    out = []
    for i in range(n):
        t = i / RATE - start
        if t < 0:
            out.append(0.0)
        elif t < attack:
            out.append(t / attack)
        else:
            out.append(math.exp(-(t - attack) / decay))
    return out


def paper(rng, n, low, high, amount, attack, decay, start):
    """A band of noise from `low` to `high` Hz under an envelope, scaled to peak at `amount`."""
    noise = [rng.uniform(-1, 1) for _ in range(n)]
    band = high_pass(high_pass(one_pole(one_pole(noise, high), high), low), low)
    scale = amount / max(abs(x) for x in band)
    return [x * scale * e for x, e in zip(band, envelope(n, attack, decay, start))]


def synthesize():
    rng = random.Random(1987)
    n = int(LENGTH * RATE)

    # The thud: a damped sine gliding down, thickened by low-passed noise.
    phase, body = 0.0, []
    for i in range(n):
        t = i / RATE
        freq = 120 + 70 * math.exp(-t / 0.02)
        phase += 2 * math.pi * freq / RATE
        body.append(math.sin(phase))
    body_env = envelope(n, 0.0015, 0.022)
    dark = one_pole(one_pole([rng.uniform(-1, 1) for _ in range(n)], 400), 400)
    dark_scale = 1 / max(abs(x) for x in dark)
    dark_env = envelope(n, 0.001, 0.012)
    thud = [0.4 * (0.8 * b * e + 0.5 * d * dark_scale * f)
            for b, e, d, f in zip(body, body_env, dark, dark_env)]

    # The snap: paper noise from about 1 to 5 kHz as the edge lands, and the brush of the
    # face settling, a little later and longer.
    snap = paper(rng, n, 1000, 5000, amount=1.0, attack=0.0005, decay=0.012, start=0.002)
    brush = paper(rng, n, 1200, 4000, amount=0.5, attack=0.004, decay=0.04, start=0.003)

    signal = [a + b + c for a, b, c in zip(thud, snap, brush)]
    # A short fade-out so the sound ends on silence.
    fade = int(0.015 * RATE)
    for i in range(fade):
        signal[n - fade + i] *= 1 - (i + 1) / fade
    scale = PEAK / max(abs(s) for s in signal)
    return [round(s * scale * 32767) for s in signal]


def main():
    samples = synthesize()
    OUT.parent.mkdir(parents=True, exist_ok=True)
    with wave.open(str(OUT), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(struct.pack(f"<{len(samples)}h", *samples))
    return 0


if __name__ == "__main__":
    sys.exit(main())
