#!/usr/bin/env bash
# Builds the program (Release) and makes the Debian package kvartalis_*.deb
# (and its debug symbols, kvartalis-dbgsym_*.ddeb) in the build folder:
# bash scripts/package.sh [BUILD_DIR], BUILD_DIR "build" by default. A folder
# already configured is built as it is configured, which must be Release.
# Only the packaged targets are built. Every time stamped into the package is
# SOURCE_DATE_EPOCH, the last commit's time unless set, so the same sources
# give the same package.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
bash scripts/deps.sh
bash scripts/deps.sh dpkg-dev file binutils
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null || echo 0)
fi
export SOURCE_DATE_EPOCH
# rcc stamps resources with this time (the build's rules pass it as well).
export QT_RCC_SOURCE_DATE_OVERRIDE=$SOURCE_DATE_EPOCH
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DKVARTALIS_TESTS=OFF -DKVARTALIS_BENCH=OFF >/dev/null
fi
type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt")
if [ "$type" != Release ]; then
  echo "package.sh: $build is a $type build; the package is made from a Release build" >&2
  exit 2
fi
cmake --build "$build" -j"$(nproc)" --target kvartalis kvartalis-cli kvartalis-draw kvartalis-webarchive \
  kv_manpages kv_changelog >/dev/null
rm -f "$build"/kvartalis_*.deb "$build"/kvartalis-dbgsym_*.ddeb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/kvartalis_*.deb)

# The debug symbols of the packaged programs (the build's unstripped files),
# each under its build ID, in kvartalis-dbgsym as dh_strip makes it.
dbg=$(mktemp -d)
trap 'rm -rf "$dbg"' EXIT
ids=()
for f in app/kvartalis cli/kvartalis-cli cli/kvartalis-draw app/libkvartalis-webarchive.so; do
  id=$(readelf -n "$build/$f" | sed -n 's/.*Build ID: //p')
  ids+=("$id")
  mkdir -p "$dbg/usr/lib/debug/.build-id/${id:0:2}"
  objcopy --only-keep-debug --compress-debug-sections "$build/$f" \
    "$dbg/usr/lib/debug/.build-id/${id:0:2}/${id:2}.debug"
done
version=$(dpkg-deb -f "$deb" Version)
arch=$(dpkg-deb -f "$deb" Architecture)
mkdir -p "$dbg/DEBIAN"
cat >"$dbg/DEBIAN/control" <<EOF
Package: kvartalis-dbgsym
Source: kvartalis
Version: $version
Architecture: $arch
Maintainer: $(dpkg-deb -f "$deb" Maintainer)
Priority: optional
Section: debug
Depends: kvartalis (= $version)
Auto-Built-Package: debug-symbols
Build-Ids: ${ids[*]}
Description: debug symbols for kvartalis
EOF
find "$dbg" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
dpkg-deb --root-owner-group -Zxz --build "$dbg" "$build/kvartalis-dbgsym_${version}_${arch}.ddeb" >/dev/null
ls "$build"/kvartalis_*.deb
