#!/usr/bin/env bash
# Makes the Debian package from a Release build folder (default build-release)
# and checks it as a distribution would: the desktop entry and the AppStream
# file validate, the package holds what it should and depends on what the
# program needs, the unpacked programs run with nothing from the build, the
# manual pages render without warnings, the binaries are hardened as Debian
# builds them, the same build packed again gives the same bytes, and lintian
# finds no error (its warnings are printed).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-release}

bash scripts/deps.sh desktop-file-utils appstream lintian groff-base devscripts binutils

deb=$(bash scripts/package.sh "$build" | tail -n1)
fail() { echo "check-package: $*" >&2; exit 1; }

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg -x "$deb" "$root"

# Reproducible: packed again after what differs between two clones of the same
# commit (the time the theory archive and the programs were made, which rcc
# and the archive members would otherwise record), the package is the same.
cp "$deb" "$root.first.deb"
trap 'rm -rf "$root" "$root.first.deb"' EXIT
sleep 1
touch "$build"/resources/theory/theory*.mht "$build/cli/kvartalis-cli" "$build/cli/kvartalis-draw" \
  "$build"/app/*.so
again=$(bash scripts/package.sh "$build" | tail -n1)
cmp -s "$root.first.deb" "$again" ||
  fail "packed twice from the same sources, the packages differ: $(cmp "$root.first.deb" "$again")"

desktop-file-validate "$root/usr/share/applications/kvartalis.desktop"
# The desktop entry offers the program for problem files: every MIME type it
# declares is defined by the package's shared-mime-info file, and Exec takes
# the file.
desktop="$root/usr/share/applications/kvartalis.desktop"
mimes=$(sed -n 's/^MimeType=//p' "$desktop" | tr ';' ' ')
[ -n "${mimes// /}" ] || fail "the desktop entry declares no MIME type"
for m in $mimes; do
  grep -qF "<mime-type type=\"$m\">" "$root/usr/share/mime/packages/kvartalis.xml" ||
    fail "MIME type $m of the desktop entry is not defined in the package"
done
grep -qE '^Exec=kvartalis %[fF]$' "$desktop" || fail "the desktop entry's Exec takes no file"
# The AppStream file is named after its ID and validates.
metainfo=$(find "$root/usr/share/metainfo" -name '*.metainfo.xml')
[ "$(wc -l <<<"$metainfo")" -eq 1 ] || fail "not one AppStream file: $metainfo"
id=$(sed -n 's|^ *<id>\(.*\)</id>$|\1|p' "$metainfo")
[ "$(basename "$metainfo")" = "$id.metainfo.xml" ] ||
  fail "the AppStream file $(basename "$metainfo") is not named after its ID $id"
report=$(appstreamcli validate --no-net "$metainfo" 2>&1) ||
  fail "AppStream file: $report"
if grep -q '^[EW]:' <<<"$report"; then fail "AppStream file: $report"; fi
grep -qF '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" ||
  fail "the AppStream file does not give the licence GPL-3.0-or-later"

# The licence: GPL 3 or later (the program links GLPK), in DEP-5 form.
copyright="$root/usr/share/doc/kvartalis/copyright"
grep -qx 'License: GPL-3.0-or-later' "$copyright" || fail "copyright: no License: GPL-3.0-or-later"
grep -qF '/usr/share/common-licenses/GPL-3' "$copyright" ||
  fail "copyright does not point at /usr/share/common-licenses/GPL-3"
cmp -s COPYING /usr/share/common-licenses/GPL-3 || fail "COPYING is not the GPL 3 text"
# Nothing of the package points at the placeholder domain: fields whose value
# was not configured are left out.
if grep -rlaF 'example.org' "$root"; then fail "the files above name example.org"; fi
if dpkg-deb -f "$deb" Homepage | grep -q .; then
  grep -q '^KVARTALIS_HOME_URL:STRING=.' "$build/CMakeCache.txt" ||
    fail "Homepage without a configured home page"
fi

# Contents.
list=$(dpkg-deb -c "$deb" | awk '{print $NF}')
for f in ./usr/bin/kvartalis ./usr/bin/kvartalis-cli ./usr/share/applications/kvartalis.desktop \
         ./usr/share/icons/hicolor/48x48/apps/kvartalis.png \
         ./usr/share/icons/hicolor/256x256/apps/kvartalis.png \
         ./usr/share/icons/hicolor/scalable/apps/kvartalis.svg \
         ./usr/share/man/man1/kvartalis.1.gz ./usr/share/man/man1/kvartalis-cli.1.gz \
         ./usr/share/man/ru/man1/kvartalis.1.gz ./usr/share/man/ru/man1/kvartalis-cli.1.gz \
         ./usr/share/mime/packages/kvartalis.xml \
         ./usr/share/doc/kvartalis/copyright ./usr/share/doc/kvartalis/changelog.Debian.gz \
         ./usr/share/doc/kvartalis/examples/worked-example.lp; do
  grep -qxF "$f" <<<"$list" || fail "$f is missing from $deb"
done
module=$(grep '/libkvartalis-webarchive\.so$' <<<"$list") || fail "the web-archive module is missing"
# The commands that draw, beside the module, not on PATH.
draw=$(grep -x "$(dirname "$module")/kvartalis-draw" <<<"$list") || fail "kvartalis-draw is missing"

# Dependencies: the packages named in the build's CPack settings, and the
# libraries dpkg-shlibdeps must have found.
depends=$(dpkg-deb -f "$deb" Depends)
wanted=$(sed -n 's/^set(CPACK_DEBIAN_PACKAGE_DEPENDS "\(.*\)")$/\1/p' "$build/CPackConfig.cmake" | tr ',' ' ')
[ -n "$wanted" ] || fail "no run-time packages in $build/CPackConfig.cmake"
for p in $wanted libc6 libqt6widgets6 libqt6gui6 libqt6core6 libglpk40 libgmime-3.0-0; do
  grep -qE "(^|, )$p( |,|$)" <<<"$depends" || fail "Depends lacks $p: $depends"
done
[ "$(dpkg-deb -f "$deb" Section)" = education ] || fail "section is not education"
# Qt's Russian texts are recommended (the program runs without them), glpsol
# (named in the manual page) suggested; neither is a dependency.
[ "$(dpkg-deb -f "$deb" Recommends)" = qt6-translations-l10n ] || fail "Recommends is not qt6-translations-l10n"
[ "$(dpkg-deb -f "$deb" Suggests)" = glpk-utils ] || fail "Suggests is not glpk-utils"
if grep -qE 'qt6-translations-l10n|glpk-utils' <<<"$depends"; then fail "Depends: $depends"; fi

# The module is private: no ldconfig in the maintainer scripts or triggers.
ctrl=$(mktemp -d -p "$root")
dpkg-deb -e "$deb" "$ctrl"
if grep -rl ldconfig "$ctrl"; then fail "the maintainer scripts above run ldconfig"; fi
rm -rf "$ctrl"

# Hardened as Debian builds (stack protector, FORTIFY, PIE, read-only
# relocations bound at start), stack-clash protection, and the debug symbols
# kept in the -dbgsym package, one file per program under its build ID.
ddeb=$(ls "$build"/kvartalis-dbgsym_*.ddeb) || fail "no debug symbol package beside $deb"
dbg=$(mktemp -d -p "$root")
dpkg -x "$ddeb" "$dbg"
for f in usr/bin/kvartalis usr/bin/kvartalis-cli "${draw#./}" "${module#./}"; do
  # Control-flow protection (-fcf-protection) is not among Debian 12's
  # dpkg-buildflags defaults, so it is not asked for.
  hardening-check --quiet --nocfprotection "$root/$f" || fail "$f: $(hardening-check "$root/$f")"
  id=$(readelf -n "$root/$f" | sed -n 's/.*Build ID: //p')
  [ -n "$id" ] || fail "$f has no build ID"
  [ -s "$dbg/usr/lib/debug/.build-id/${id:0:2}/${id:2}.debug" ] ||
    fail "$f: no debug symbols for build ID $id in $ddeb"
done
for flags in "$build"/app/CMakeFiles/kvartalis.dir/flags.make \
             "$build"/cli/CMakeFiles/kvartalis-cli.dir/flags.make \
             "$build"/cli/CMakeFiles/kvartalis-draw.dir/flags.make; do
  grep -q -- '-fstack-clash-protection' "$flags" || fail "$flags: no -fstack-clash-protection"
done

# The unpacked programs: libraries all found, no path into the build, the
# same report as the build's own program.
for f in usr/bin/kvartalis usr/bin/kvartalis-cli "${draw#./}" "${module#./}"; do
  if ldd "$root/$f" | grep -q 'not found'; then fail "$f: $(ldd "$root/$f" | grep 'not found')"; fi
  if readelf -d "$root/$f" | grep -qE 'RPATH|RUNPATH'; then fail "$f carries a library path"; fi
done
example="$root/usr/share/doc/kvartalis/examples/worked-example.lp"
"$root/usr/bin/kvartalis-cli" solve "$example" >"$root/report.txt"
"$build/cli/kvartalis-cli" solve "$example" | cmp - "$root/report.txt" ||
  fail "the unpacked kvartalis-cli reports otherwise than the build's"
"$root/usr/bin/kvartalis-cli" solve --json "$example" | grep -q '"outcome": "solved"' ||
  fail "the unpacked kvartalis-cli did not solve $example"
# solve loads nothing graphical; render finds kvartalis-draw where it is installed.
if ldd "$root/usr/bin/kvartalis-cli" | grep -qE 'libQt6(Gui|Svg|DBus)'; then
  fail "kvartalis-cli links Qt Gui, Qt SVG or Qt D-Bus"
fi
QT_QPA_PLATFORM=offscreen "$root/usr/bin/kvartalis-cli" render "$example" --out "$root/graph.png" &&
  [ -s "$root/graph.png" ] || fail "the unpacked kvartalis-cli did not draw $example"
"$root/usr/bin/kvartalis" --version | grep -q '^kvartalis ' || fail "kvartalis --version"
# Started without XDG_RUNTIME_DIR (after su, say), the window says nothing
# about it on standard error.
said=$(cd "$root" && env -u XDG_RUNTIME_DIR QT_QPA_PLATFORM=offscreen timeout 5 \
  "$root/usr/bin/kvartalis" 2>&1 || true)
if grep -q XDG_RUNTIME_DIR <<<"$said"; then fail "kvartalis printed: $said"; fi
# The program looks for the module in a folder relative to its own; that
# relative path, compiled in as a UTF-16 string literal "/<path>", must lead
# to where the package puts it.
reldir=$(realpath -m --relative-to="$root/usr/bin" "$root/$(dirname "$module")")
strings -e l "$root/usr/bin/kvartalis" | grep -qxF "/$reldir" ||
  fail "kvartalis does not look in $reldir, where the package puts the module"

for page in kvartalis kvartalis-cli; do
  warnings=$(zcat "$root/usr/share/man/man1/$page.1.gz" | LC_ALL=C.UTF-8 groff -k -ww -z -man 2>&1)
  [ -z "$warnings" ] || fail "$page(1): $warnings"
  # The Russian page, on a terminal (the default device has no Cyrillic).
  warnings=$(zcat "$root/usr/share/man/ru/man1/$page.1.gz" |
    LC_ALL=C.UTF-8 groff -k -ww -z -Tutf8 -man 2>&1)
  [ -z "$warnings" ] || fail "$page(1), Russian: $warnings"
  # A real description, not the usage line again; no word (a path, an
  # option) broken with a hyphen at a line's end, even on a narrow terminal.
  text=$(zcat "$root/usr/share/man/man1/$page.1.gz" | LC_ALL=C.UTF-8 MANWIDTH=60 groff -k -Tutf8 -rLL=60n -man 2>/dev/null | col -b)
  grep -q '^DESCRIPTION' <<<"$text" || fail "$page(1) has no DESCRIPTION"
  if grep -qi 'usage:' <<<"$text"; then fail "$page(1) repeats a usage line"; fi
  if grep -qE '(‐|-)$' <<<"$text"; then fail "$page(1) hyphenates: $(grep -E '(‐|-)$' <<<"$text")"; fi
done
# kvartalis-cli(1): every command and picture type in the SYNOPSIS.
synopsis=$(zcat "$root/usr/share/man/man1/kvartalis-cli.1.gz" | LC_ALL=C.UTF-8 groff -k -Tutf8 -man 2>/dev/null |
  col -b | sed -n '/^SYNOPSIS/,/^DESCRIPTION/p')
for word in solve render variants .png .bmp .svg .pdf; do
  grep -qF -- "$word" <<<"$synopsis" || fail "kvartalis-cli(1) SYNOPSIS lacks $word"
done

# The set-up installs only what building and running need; a user without
# root or sudo is told what to install instead of a failing sudo.
for p in $(bash scripts/deps.sh --list); do
  case $p in clang-format|libgtest-dev|libbenchmark-dev|xvfb|xauth|poppler-utils|glpk-utils)
    fail "scripts/deps.sh installs $p for building and running";;
  esac
done
if [ "$(id -u)" -eq 0 ]; then
  said=$(setpriv --reuid=65534 --regid=65534 --clear-groups env PATH=/usr/bin:/bin \
    bash scripts/deps.sh kvartalis-no-such-package </dev/null 2>&1) && fail "deps.sh without root succeeded"
  grep -q 'apt-get install kvartalis-no-such-package' <<<"$said" ||
    fail "deps.sh without root does not say what to install: $said"
fi

# lintian: errors fail the check, everything else is shown.
lintian_status=0
lintian_out=$(lintian --fail-on error "$deb" 2>&1) || lintian_status=$?
grep -v 'running with root privileges' <<<"$lintian_out" || true
[ "$lintian_status" -eq 0 ] || fail "lintian found errors"
echo "check-package: $deb ($(du -k "$deb" | cut -f1) KiB) passed"
