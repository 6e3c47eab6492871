#!/usr/bin/env bash
# Makes the Debian package from a Release build folder (default build-release)
# and checks it as a distribution would: the desktop entry and the AppStream
# file validate, the package holds what it should and depends on what the
# program needs, the unpacked programs run with nothing from the build, the
# manual pages render without warnings, and lintian finds no error (its
# warnings are printed).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-release}

bash scripts/deps.sh desktop-file-utils appstream lintian groff-base

deb=$(bash scripts/package.sh "$build" | tail -n1)
fail() { echo "check-package: $*" >&2; exit 1; }

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg -x "$deb" "$root"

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
report=$(appstreamcli validate --no-net "$root/usr/share/metainfo/kvartalis.metainfo.xml" 2>&1) ||
  fail "AppStream file: $report"
if grep -q '^[EW]:' <<<"$report"; then fail "AppStream file: $report"; fi

# Contents.
list=$(dpkg-deb -c "$deb" | awk '{print $NF}')
for f in ./usr/bin/kvartalis ./usr/bin/kvartalis-cli ./usr/share/applications/kvartalis.desktop \
         ./usr/share/icons/hicolor/48x48/apps/kvartalis.png \
         ./usr/share/icons/hicolor/256x256/apps/kvartalis.png \
         ./usr/share/icons/hicolor/scalable/apps/kvartalis.svg \
         ./usr/share/man/man1/kvartalis.1.gz ./usr/share/man/man1/kvartalis-cli.1.gz \
         ./usr/share/mime/packages/kvartalis.xml ./usr/share/metainfo/kvartalis.metainfo.xml \
         ./usr/share/doc/kvartalis/copyright ./usr/share/doc/kvartalis/changelog.gz \
         ./usr/share/doc/kvartalis/examples/worked-example.lp; do
  grep -qxF "$f" <<<"$list" || fail "$f is missing from $deb"
done
module=$(grep '/libkvartalis-webarchive\.so$' <<<"$list") || fail "the web-archive module is missing"

# Dependencies: the packages named in the build's CPack settings, and the
# libraries dpkg-shlibdeps must have found.
depends=$(dpkg-deb -f "$deb" Depends)
wanted=$(sed -n 's/^set(CPACK_DEBIAN_PACKAGE_DEPENDS "\(.*\)")$/\1/p' "$build/CPackConfig.cmake" | tr ',' ' ')
[ -n "$wanted" ] || fail "no run-time packages in $build/CPackConfig.cmake"
for p in $wanted libc6 libqt6widgets6 libqt6gui6 libqt6core6 libglpk40 libgmime-3.0-0; do
  grep -qE "(^|, )$p( |,|$)" <<<"$depends" || fail "Depends lacks $p: $depends"
done
[ "$(dpkg-deb -f "$deb" Section)" = education ] || fail "section is not education"

# The unpacked programs: libraries all found, no path into the build, the
# same report as the build's own program.
for f in usr/bin/kvartalis usr/bin/kvartalis-cli "${module#./}"; do
  if ldd "$root/$f" | grep -q 'not found'; then fail "$f: $(ldd "$root/$f" | grep 'not found')"; fi
  if readelf -d "$root/$f" | grep -qE 'RPATH|RUNPATH'; then fail "$f carries a library path"; fi
done
example="$root/usr/share/doc/kvartalis/examples/worked-example.lp"
"$root/usr/bin/kvartalis-cli" solve "$example" >"$root/report.txt"
"$build/cli/kvartalis-cli" solve "$example" | cmp - "$root/report.txt" ||
  fail "the unpacked kvartalis-cli reports otherwise than the build's"
"$root/usr/bin/kvartalis-cli" solve --json "$example" | grep -q '"outcome": "solved"' ||
  fail "the unpacked kvartalis-cli did not solve $example"
"$root/usr/bin/kvartalis" --version | grep -q '^kvartalis ' || fail "kvartalis --version"
# The program looks for the module in a folder relative to its own; that
# relative path, compiled in as a UTF-16 string literal "/<path>", must lead
# to where the package puts it.
reldir=$(realpath -m --relative-to="$root/usr/bin" "$root/$(dirname "$module")")
strings -e l "$root/usr/bin/kvartalis" | grep -qxF "/$reldir" ||
  fail "kvartalis does not look in $reldir, where the package puts the module"

for page in kvartalis kvartalis-cli; do
  warnings=$(zcat "$root/usr/share/man/man1/$page.1.gz" | LC_ALL=C.UTF-8 groff -k -ww -z -man 2>&1)
  [ -z "$warnings" ] || fail "$page(1): $warnings"
done

# lintian: errors fail the check, everything else is shown.
lintian_status=0
lintian_out=$(lintian --fail-on error "$deb" 2>&1) || lintian_status=$?
grep -v 'running with root privileges' <<<"$lintian_out" || true
[ "$lintian_status" -eq 0 ] || fail "lintian found errors"
echo "check-package: $deb ($(du -k "$deb" | cut -f1) KiB) passed"
