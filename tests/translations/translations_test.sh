#!/usr/bin/env bash
# Reads the sources into a copy of a translation file and fails on any text
# without a finished translation, any translation of a text that is gone, and
# any translation that loses a placeholder (%1) or keeps a Russian letter.
set -euo pipefail
lupdate=$1
ts=$2
IFS=';' read -r -a options <<<"$3"
shift 3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$ts" "$work/copy.ts"
# Texts that vanished from the code stay in the copy, marked: that is a fault too.
mapfile -t kept < <(printf '%s\n' "${options[@]}" | grep -vx -- -no-obsolete)
"$lupdate" -silent "${kept[@]}" "$@" -ts "$work/copy.ts"

python3 - "$work/copy.ts" "$ts" <<'PY'
import re
import sys
import xml.etree.ElementTree as ET

copy, original = sys.argv[1], sys.argv[2]
faults = []
count = 0
for context in ET.parse(copy).getroot().iter("context"):
    name = context.findtext("name")
    for message in context.iter("message"):
        count += 1
        source = message.findtext("source") or ""
        translation = message.find("translation")
        kind = translation.get("type", "") if translation is not None else "missing"
        text = "".join(translation.itertext()) if translation is not None else ""
        where = f"{name}: {source[:70]!r}"
        if kind in ("vanished", "obsolete"):
            faults.append(f"no longer in the code: {where}")
        elif kind or not text:
            faults.append(f"not translated: {where}")
        elif sorted(re.findall(r"%\d", source)) != sorted(re.findall(r"%\d", text)):
            faults.append(f"placeholders differ: {where} -> {text[:70]!r}")
        elif re.search("[\u0400-\u04ff]", text):
            faults.append(f"Russian left in the translation: {where} -> {text[:70]!r}")
if faults:
    print(f"{len(faults)} of {count} texts fail in {original}:")
    print("\n".join(faults))
    print("Run: cmake --build build --target update_translations, then translate.")
    sys.exit(1)
if count == 0:
    print("no texts found: the sources were not read")
    sys.exit(1)
print(f"{count} texts, all translated")
PY
