#!/bin/sh
# Renders every music piece offline with the installed soundfont, as the game plays it
# (FluidSynth, gain 0.4, 32 kHz, the game's voice limit, no chorus), and checks:
# - its length, clipping and the silence before the first note;
# - that no note is lost to the voice limit (a render with 256 voices differs by less
#   than 70 dB under the piece);
# - its loudness as the ear hears it (integrated loudness, LUFS, tools/loudness.cpp)
#   within 1 LU of the others, its RMS within 3 dB of theirs;
# then the card sound: its format and length, its peak under the quietest piece's, and
# how loud it stays on a laptop's small speakers (two 300 Hz high-pass filters): its
# loudest 50 ms there within 3 dB of the music's median level or above it.
# Prints the figures.
# Usage: tools/check_content.sh          check
#        tools/check_content.sh --level  measure, write tools/music/levels.txt
#                                         (the per-piece gains) and regenerate
# Needs fluidsynth, sox, python3, g++ and the TimGM6mb soundfont.
set -eu
cd "$(dirname "$0")/.."
FONT=/usr/share/sounds/sf2/TimGM6mb.sf2
GAIN=0.4
VOICES=$(sed -n 's/^constexpr int kVoices = \([0-9]*\);.*/\1/p' src/audio/qt_audio_music_player.cpp)
[ -n "$VOICES" ] || { echo "FAIL: no voice limit found in the music player"; exit 1; }
SPEAKER="highpass 300 highpass 300"  # a laptop's small speakers
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
fail=0
g++ -O2 -std=c++20 -o "$TMP/loudness" tools/loudness.cpp

# Renders one piece as the game plays it ($2 = voices) to $3.
render() {
    fluidsynth -ni -q -g "$GAIN" -C no -o synth.polyphony="$2" -F "$3" -r 32000 \
        "$FONT" "$1" >/dev/null 2>&1
}

# Renders every piece (with the game's voice limit, and with 256 when $1 is "full"),
# four at a time, into $TMP/<n>.wav and $TMP/<n>.full.wav.
render_all() {
    n=0
    for mid in data/music/*.mid; do
        n=$((n + 1))
        render "$mid" "$VOICES" "$TMP/$n.wav" &
        [ "$1" = full ] && render "$mid" 256 "$TMP/$n.full.wav" &
        [ $((n % 2)) -eq 0 ] && wait
    done
    wait
}

# Prints "rms_db peak_db length lead lufs speaker_rms_db" of a rendered piece.
measure() {
    stats=$(sox "$1" -n stats 2>&1)
    rms=$(echo "$stats" | awk '/^RMS lev dB/ {print $4}')
    peak=$(echo "$stats" | awk '/^Pk lev dB/ {print $4}')
    length=$(soxi -D "$1")
    sox "$1" "$TMP/trim.wav" silence 1 0.01 -50d
    lead=$(awk -v a="$length" -v b="$(soxi -D "$TMP/trim.wav")" 'BEGIN {printf "%.2f", a - b}')
    lufs=$("$TMP/loudness" "$1")
    # shellcheck disable=SC2086
    speaker=$(sox "$1" -n $SPEAKER stats 2>&1 | awk '/^RMS lev dB/ {print $4}')
    echo "$rms $peak $length $lead $lufs $speaker"
}

if [ "${1:-}" = "--level" ]; then
    # Two rounds: the channel volume is not quite linear in every soundfont preset.
    for round in 1 2; do
        render_all game
        : > "$TMP/levels"
        n=0
        for mid in data/music/*.mid; do
            n=$((n + 1))
            echo "$("$TMP/loudness" "$TMP/$n.wav") $(basename "$mid" .mid)" >> "$TMP/levels"
        done
        python3 - "$TMP/levels" <<'EOF'
import statistics, sys
from pathlib import Path
levels = Path("tools/music/levels.txt")
old = {}
if levels.exists():
    for line in levels.read_text(encoding="utf-8").splitlines():
        if line and not line.startswith("#"):
            gain, caption = line.split("\t", 1)
            old[caption] = float(gain)
measured = {}
for line in Path(sys.argv[1]).read_text(encoding="utf-8").splitlines():
    lufs, caption = line.split(" ", 1)
    measured[caption] = float(lufs)
# The middle piece's loudness, or less where a piece could not reach it under the gain's cap.
target = min([statistics.median(measured.values())] +
             [measured[c] + 5.9 - old.get(c, 0.0) for c in measured])
out = ["# Gain in dB per piece, so that every piece renders at the same loudness (LUFS);",
       "# written by tools/check_content.sh --level, read by tools/music/make_music.py."]
for caption in sorted(measured):
    gain = old.get(caption, 0.0) + target - measured[caption]
    out.append(f"{max(-20.0, min(5.9, gain)):.1f}\t{caption}")
levels.write_text("\n".join(out) + "\n", encoding="utf-8")
EOF
        python3 tools/music/make_music.py >/dev/null
    done
fi

python3 tools/music/make_music.py --check >/dev/null || { echo "FAIL: generated music is out of date"; fail=1; }

render_all full
count=0
: > "$TMP/rms"
: > "$TMP/peaks"
: > "$TMP/lufs"
: > "$TMP/speaker"
for mid in data/music/*.mid; do
    count=$((count + 1))
    name=$(basename "$mid" .mid)
    set -- $(measure "$TMP/$count.wav")
    rms=$1 peak=$2 length=$3 lead=$4 lufs=$5 speaker=$6
    lost=$(sox -m -v 1 "$TMP/$count.wav" -v -1 "$TMP/$count.full.wav" -n stats 2>&1 | awk '/^RMS lev dB/ {print $4}')
    echo "$rms" >> "$TMP/rms"
    echo "$peak" >> "$TMP/peaks"
    echo "$lufs" >> "$TMP/lufs"
    echo "$speaker" >> "$TMP/speaker"
    verdict=ok
    if ! awk -v l="$length" 'BEGIN {exit !(l >= 45 && l <= 185)}'; then verdict="FAIL length"; fail=1; fi
    if ! awk -v p="$peak" 'BEGIN {exit !(p < -0.1)}'; then verdict="FAIL clipping"; fail=1; fi
    if ! awk -v s="$lead" 'BEGIN {exit !(s <= 0.5)}'; then verdict="FAIL silence at the start"; fail=1; fi
    if [ "$lost" != "-inf" ] && ! awk -v d="$lost" -v r="$rms" 'BEGIN {exit !(d <= r - 70)}'; then
        verdict="FAIL notes lost to the voice limit"; fail=1
    fi
    printf '%6.1f s  %6.1f LUFS  RMS %6.1f dB  peak %6.1f dB  lead %4.2f s  %s voices: lost %7s dB  %-5s %s\n' \
        "$length" "$lufs" "$rms" "$peak" "$lead" "$VOICES" "$lost" "$verdict" "$name"
done
[ "$count" -eq 17 ] || { echo "FAIL: $count pieces, expected 17"; fail=1; }
spread() { sort -n "$1" | awk 'NR == 1 {lo = $1} {hi = $1} END {printf "%.1f %.1f %.1f", lo, hi, hi - lo}'; }
set -- $(spread "$TMP/lufs")
if awk -v s="$3" 'BEGIN {exit !(s <= 1.0)}'; then verdict=ok; else verdict=FAIL; fail=1; fi
printf 'loudness: from %s to %s LUFS, spread %s LU (at most 1.0)  %s\n' "$1" "$2" "$3" "$verdict"
set -- $(spread "$TMP/rms")
if awk -v s="$3" 'BEGIN {exit !(s <= 3.0)}'; then verdict=ok; else verdict=FAIL; fail=1; fi
printf 'RMS from %s to %s dB, spread %s dB (at most 3.0)  %s\n' "$1" "$2" "$3" "$verdict"
quietest_peak=$(sort -n "$TMP/peaks" | head -1)
music_speaker=$(sort -n "$TMP/speaker" | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}')

wav=data/carta.wav
info=$(sox --i "$wav")
stats=$(sox "$wav" -n stats 2>&1)
length=$(soxi -D "$wav")
peak=$(echo "$stats" | awk '/^Pk lev dB/ {print $4}')
format_ok=yes
echo "$info" | grep -q 'Channels *: 1' || format_ok=no
echo "$info" | grep -q 'Sample Rate *: 44100' || format_ok=no
echo "$info" | grep -q 'Precision *: 16-bit' || format_ok=no
echo "$info" | grep -q 'Sample Encoding: 16-bit Signed Integer PCM' || format_ok=no
# shellcheck disable=SC2086
sox "$wav" "$TMP/speaker.wav" $SPEAKER
# The loudest 50 ms: about what the ear takes in of so short a sound.
loudest() {
    python3 - "$1" <<'EOF'
import math, struct, sys, wave
with wave.open(sys.argv[1]) as w:
    n, rate = w.getnframes(), w.getframerate()
    x = [s / 32768 for s in struct.unpack(f"<{n}h", w.readframes(n))]
k = int(rate * 0.05)
run = best = sum(s * s for s in x[:k])
for i in range(k, len(x)):
    run += x[i] * x[i] - x[i - k] * x[i - k]
    best = max(best, run)
print(f"{10 * math.log10(best / k):.1f}" if best > 0 else "-inf")
EOF
}
card_speaker=$(loudest "$TMP/speaker.wav")
band=$(sox "$wav" -n sinc 1000-5000 stats 2>&1 | awk '/^RMS lev dB/ {print $4}')
whole=$(echo "$stats" | awk '/^RMS lev dB/ {print $4}')
verdict=ok
[ "$format_ok" = yes ] || { verdict="FAIL format"; fail=1; }
if ! awk -v l="$length" 'BEGIN {exit !(l >= 0.1 && l <= 0.2)}'; then verdict="FAIL length"; fail=1; fi
if ! awk -v p="$peak" -v m="$quietest_peak" 'BEGIN {exit !(p <= m && p > -40)}'; then verdict="FAIL level"; fail=1; fi
if ! awk -v c="$card_speaker" -v m="$music_speaker" 'BEGIN {exit !(c != "-inf" && c >= m - 3)}'; then
    verdict="FAIL too quiet on small speakers"; fail=1
fi
printf '%6.3f s  peak %6.1f dB (the quietest piece peaks at %s dB)  %-5s %s\n' "$length" "$peak" "$quietest_peak" "$verdict" "$wav"
printf '         on small speakers: loudest 50 ms %s dB, the music'"'"'s median %s dB (at most 3 dB under)\n' \
    "$card_speaker" "$music_speaker"
printf '         energy between 1 and 5 kHz: %s %% of the whole\n' \
    "$(awk -v b="$band" -v w="$whole" 'BEGIN {printf "%.0f", 100 * 10 ^ ((b - w) / 10)}')"

[ "$fail" -eq 0 ] && echo "all content ok"
exit "$fail"
