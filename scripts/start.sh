#!/usr/bin/env bash
# Builds the program (release) and starts it. Installs only the packages that
# building and running need (scripts/deps.sh); the tests are not built.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DKVARTALIS_TESTS=OFF -DKVARTALIS_BENCH=OFF >/dev/null
cmake --build build -j"$(nproc)"
exec ./build/app/kvartalis "$@"
