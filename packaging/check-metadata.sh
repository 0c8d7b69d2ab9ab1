#!/usr/bin/env bash
# Checks the desktop integration files as a software centre and a desktop read
# them: the AppStream metainfo, the .desktop file and the manual pages.
# Exits 77 (skipped) when a checker is not installed.
set -euo pipefail
dir=$(cd "$(dirname "$0")" && pwd)
for tool in appstreamcli desktop-file-validate man; do
  command -v "$tool" >/dev/null || { echo "no $tool: not checked"; exit 77; }
done
appstreamcli validate --no-net "$dir/io.github.ostravel.Rovagnolo.metainfo.xml"
desktop-file-validate "$dir/io.github.ostravel.Rovagnolo.desktop"
# man prints roff's warnings on standard error; any of them fails the check.
for page in rovagnolo.6 rovagnolo.it.6; do
  warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l "$dir/$page" 2>&1 >/dev/null)
  if [[ -n $warnings ]]; then
    echo "$page: $warnings" >&2
    exit 1
  fi
done
echo "metadata and manual pages are valid"
