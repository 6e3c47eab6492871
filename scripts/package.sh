#!/usr/bin/env bash
# Builds the program (Release) and makes the Debian package kvartalis_*.deb in
# the build folder: bash scripts/package.sh [BUILD_DIR], BUILD_DIR "build" by
# default. A folder already configured is built as it is configured, which
# must be Release.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
bash scripts/deps.sh
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DKVARTALIS_TESTS=OFF -DKVARTALIS_BENCH=OFF >/dev/null
fi
type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt")
if [ "$type" != Release ]; then
  echo "package.sh: $build is a $type build; the package is made from a Release build" >&2
  exit 2
fi
cmake --build "$build" -j"$(nproc)"
rm -f "$build"/kvartalis_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
ls "$build"/kvartalis_*.deb
