#!/usr/bin/env bash
# Fails when a text the player reads has no Italian translation: runs lupdate over
# the sources into a scratch copy of each .ts file and lists every message that
# is new or left unfinished there.
#   bash translations/check.sh [LUPDATE]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
lupdate=${1:-/usr/lib/qt6/bin/lupdate}
[[ -x $lupdate ]] || { echo "no lupdate at $lupdate: not checked"; exit 77; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0
for ts in "$top"/translations/*.ts; do
  copy=$scratch/$(basename "$ts")
  cp "$ts" "$copy"
  (cd "$top" && "$lupdate" -silent -no-obsolete -locations none src app -ts "$copy") >/dev/null
  missing=$(python3 - "$copy" <<'PY'
import sys, xml.etree.ElementTree as ET
for ctx in ET.parse(sys.argv[1]).getroot().iter("context"):
    for m in ctx.iter("message"):
        t = m.find("translation")
        forms = [f.text for f in t.iter("numerusform")] if t is not None and m.get("numerus") == "yes" else None
        text = "".join(f or "" for f in forms) if forms is not None else (t.text if t is not None else "")
        if forms is not None and not all((f or "").strip() for f in forms):
            text = ""
        if t is None or t.get("type") == "unfinished" or not (text or "").strip():
            if t is not None and t.get("type") in ("vanished", "obsolete"):
                continue
            print("  %s: %r" % (ctx.findtext("name"), m.findtext("source")))
PY
)
  if [[ -n $missing ]]; then
    echo "$(basename "$ts"): texts without a translation:"
    echo "$missing"
    status=1
  fi
done
[[ $status -eq 0 ]] && echo "every text has its translation"
exit $status
