#!/usr/bin/env bash
# Fails when a text the user reads is not translated: a .ts file that
# bringing up to date with the sources would change (a text added or no longer
# used), an unfinished entry,
# or a Cyrillic letter in the program's C++ (every Russian text lives in
# translations/kvartalis_ru.ts; tests may hold Russian, and the theory
# article's pages and their figure table are written in each language).
set -euo pipefail
cd "$(dirname "$0")/.."
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
cp translations/*.ts "$tmp/"
bash scripts/update-translations.sh "$tmp"
status=0
for ts in "$tmp"/*.ts; do
  name="translations/$(basename "$ts")"
  if ! diff -u "$name" "$ts" >"$tmp/diff"; then
    echo "$name is not up to date with the sources (texts added or removed; run scripts/update-translations.sh and translate):" >&2
    head -40 "$tmp/diff" >&2
    status=1
  fi
  if grep -nE 'type="(unfinished|obsolete|vanished)"' "$ts" >"$tmp/bad"; then
    echo "$name: $(wc -l <"$tmp/bad") entries unfinished or obsolete (run scripts/update-translations.sh and translate):" >&2
    grep -B3 -E 'type="(unfinished|obsolete|vanished)"' "$ts" | grep '<source>' | head -20 >&2
    status=1
  fi
done
code=()
for d in core i18n solver simplex report lpfile variants graph entry app cli check resources bench; do [ -d "$d" ] && code+=("$d"); done
if LC_ALL=C.UTF-8 grep -rnP '[\x{0400}-\x{04FF}]' --include='*.cpp' --include='*.h' "${code[@]}" \
     >"$tmp/cyr"; then
  echo "Cyrillic text in the program's C++ (write it in English through tr()/Tr and translate it in translations/kvartalis_ru.ts):" >&2
  head -20 "$tmp/cyr" >&2
  status=1
fi
exit $status
