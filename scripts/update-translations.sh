#!/usr/bin/env bash
# Brings translations/*.ts up to date with the texts in the sources: new texts
# appear unfinished, texts no longer used obsolete (open the file in Qt
# Linguist or an editor, translate, and mark finished). The texts are written in
# English: kvartalis_ru.ts holds every one of them in Russian, kvartalis_en.ts
# only the English plural forms. With a folder argument the files there are
# updated instead (the check uses a copy).
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-translations}"
LUPDATE="${LUPDATE:-/usr/lib/qt6/bin/lupdate}"
# The folders of the program's sources (C++ and forms); tests and benchmarks
# are left out. Tr and TrView are the libraries' translate() (core/Translate.h).
sources=(core i18n solver simplex report lpfile variants graph entry app cli check resources/forms
         resources/theory)
existing=()
for d in "${sources[@]}"; do [ -d "$d" ] && existing+=("$d"); done
options=(-silent -no-obsolete -locations none -no-ui-lines -tr-function-alias translate+=Tr,translate+=TrView,QT_TRANSLATE_NOOP+=KV_TEXT
         -extensions cpp,h,ui)
"$LUPDATE" "${options[@]}" "${existing[@]}" -source-language en -target-language ru \
  -ts "$out/kvartalis_ru.ts"
"$LUPDATE" "${options[@]}" -pluralonly "${existing[@]}" -source-language en \
  -target-language en -ts "$out/kvartalis_en.ts"
