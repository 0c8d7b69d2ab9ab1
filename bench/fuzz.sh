#!/usr/bin/env bash
# Fuzzes the file readers with libFuzzer (clang from Debian: clang, libclang-rt-14-dev),
# 60 s each by default, starting from the corpus in tests/fuzz/corpus.
# A crash leaves its input in tests/fuzz/crashes/: add it to the regular tests.
# usage: bench/fuzz.sh [seconds]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
out=$(mktemp -d)
mkdir -p tests/fuzz/crashes
for target in tests/fuzz/*_fuzz.cpp; do
  name=$(basename "$target" _fuzz.cpp)
  sources=$(sed -n 's|^// fuzz-sources: ||p' "$target")
  libs=$(sed -n 's|^// fuzz-libs: ||p' "$target")
  clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -Isrc "$target" \
    src/rules/deal_file.cpp $sources $libs -o "$out/$name"
  mkdir -p "$out/corpus-$name"
  cp tests/fuzz/corpus/"$name"/* "$out/corpus-$name/" 2>/dev/null || true
  echo "== $name: $seconds s"
  "$out/$name" -max_total_time="$seconds" -artifact_prefix=tests/fuzz/crashes/"$name"- \
    "$out/corpus-$name" 2>&1 | grep -E 'Done|stat::|ERROR|SUMMARY' | tail -3
done
rm -rf "$out"
