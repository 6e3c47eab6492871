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
cmake --build "$build" -j"$(nproc)" --target kvartalis kvartalis-cli kvartalis-webarchive \
  kv_manpages kv_changelog >/dev/null
rm -f "$build"/kvartalis_*.deb "$build"/kvartalis-dbgsym_*.ddeb
(cd "$build" && cpack -G DEB >/dev/null)
ls "$build"/kvartalis_*.deb
