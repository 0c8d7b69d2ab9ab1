#!/usr/bin/env python3
"""Synthesizes data/carta.wav, the soft rustle played when a card is put down.

Two short flicks of band-limited noise (a quick attack, an exponential decay),
the second one quieter, in about 0.15 s: 16-bit PCM, mono, 44.1 kHz. The noise
comes from a seeded generator, so every run writes the same bytes.
"""

import math
import random
import struct
import sys
import wave
from pathlib import Path

RATE = 44100
LENGTH = 0.15  # seconds
PEAK = 0.5  # of full scale: a soft sound beside the music
OUT = Path(__file__).resolve().parents[1] / "data" / "carta.wav"

# (start s, attack s, decay time constant s, loudness)
FLICKS = [(0.000, 0.002, 0.018, 1.0), (0.045, 0.003, 0.025, 0.6)]


def one_pole(samples, cutoff):
    """A first-order low-pass filter at `cutoff` Hz."""
    a = math.exp(-2 * math.pi * cutoff / RATE)
    out, y = [], 0.0
    for x in samples:
        y = (1 - a) * x + a * y
        out.append(y)
    return out


def synthesize():
    rng = random.Random(1987)
    n = int(LENGTH * RATE)
    noise = [rng.uniform(-1, 1) for _ in range(n)]
    # Band-pass about 600 Hz..5 kHz: paper sounds papery, not hissy, not thumpy.
    low = one_pole(one_pole(noise, 5000), 5000)
    band = [x - y for x, y in zip(low, one_pole(low, 600))]
    envelope = [0.0] * n
    for start, attack, decay, level in FLICKS:
        for i in range(int(start * RATE), n):
            t = i / RATE - start
            rise = min(1.0, t / attack)
            envelope[i] += level * rise * math.exp(-max(0.0, t - attack) / decay)
    signal = [x * e for x, e in zip(band, envelope)]
    # A short fade-out so the sound ends on silence.
    fade = int(0.01 * RATE)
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
