#!/bin/bash
# Takes the README's pictures of the table again from the program as it is now, into
# docs/images/: every scene, or those named (deal, resize, guidance, ...). Run it whenever
# the table's look changes, look at each picture, and commit them with the change;
# the e2e.ReadmePicture.* tests compare the pictures with the program's screen.
# usage: bash tools/retake_pictures.sh [NAME...]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${ROV_BUILD_DIR:-$root/build-test}"
if [ ! -f "$build/build.ninja" ] && [ ! -f "$build/Makefile" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DROV_WERROR=ON
fi
cmake --build "$build" --target rovagnolo
names=("$@")
[ ${#names[@]} -gt 0 ] || names=(all)
shots="$build/e2e-shots/readme-pictures"
for name in "${names[@]}"; do
  python3 "$root/tests/e2e/readme_pictures.py" "$build/rovagnolo" "$shots" "$name" --write
done
