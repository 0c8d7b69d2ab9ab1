#!/bin/sh
# Renders every music piece offline and checks its length and level, then checks the card sound.
# Usage: tools/check_content.sh   (needs fluidsynth, sox and the TimGM6mb soundfont)
set -eu
cd "$(dirname "$0")/.."
FONT=/usr/share/sounds/sf2/TimGM6mb.sf2
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
fail=0

python3 tools/music/make_music.py --check >/dev/null || { echo "FAIL: generated music is out of date"; fail=1; }

count=0
for mid in data/music/*.mid; do
    count=$((count + 1))
    name=$(basename "$mid" .mid)
    fluidsynth -ni -q -F "$TMP/out.wav" -r 44100 "$FONT" "$mid" >/dev/null 2>&1
    stats=$(sox "$TMP/out.wav" -n stat 2>&1)
    length=$(echo "$stats" | awk '/^Length/ {print $3}')
    peak=$(echo "$stats" | awk '/^Maximum amplitude/ {print $3}')
    verdict=ok
    if ! awk -v l="$length" 'BEGIN {exit !(l >= 45 && l <= 180)}'; then verdict="FAIL length"; fail=1; fi
    if ! awk -v p="$peak" 'BEGIN {exit !(p > 0.01)}'; then verdict="FAIL silent"; fail=1; fi
    printf '%7.1f s  peak %.3f  %-5s %s\n' "$length" "$peak" "$verdict" "$name"
done
[ "$count" -eq 17 ] || { echo "FAIL: $count pieces, expected 17"; fail=1; }

wav=data/carta.wav
info=$(sox --i "$wav")
stats=$(sox "$wav" -n stat 2>&1)
length=$(echo "$stats" | awk '/^Length/ {print $3}')
peak=$(echo "$stats" | awk '/^Maximum amplitude/ {print $3}')
format_ok=yes
echo "$info" | grep -q 'Channels *: 1' || format_ok=no
echo "$info" | grep -q 'Sample Rate *: 44100' || format_ok=no
echo "$info" | grep -q 'Precision *: 16-bit' || format_ok=no
echo "$info" | grep -q 'Sample Encoding: 16-bit Signed Integer PCM' || format_ok=no
verdict=ok
[ "$format_ok" = yes ] || { verdict="FAIL format"; fail=1; }
if ! awk -v l="$length" -v p="$peak" 'BEGIN {exit !(l >= 0.1 && l <= 0.2 && p > 0.05)}'; then verdict="FAIL length or level"; fail=1; fi
printf '%7.3f s  peak %.3f  %-5s %s\n' "$length" "$peak" "$verdict" "$wav"

[ "$fail" -eq 0 ] && echo "all content ok"
exit "$fail"
