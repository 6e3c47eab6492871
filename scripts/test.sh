#!/usr/bin/env bash
# Builds the program and every test with AddressSanitizer and UBSan and runs
# the tests headless. The benchmarks are left out here (they measure the
# Release build, which .ci/run makes after this); debug info is line tables
# only (-g1), enough for the sanitizers' stack traces, to keep the build quick.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh --test
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKVARTALIS_SANITIZE=ON -DKVARTALIS_WERROR=ON \
  -DKVARTALIS_BENCH=OFF "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" >/dev/null
cmake --build build-test -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
# One test more than there are cores: the window tests spend part of their
# time waiting for the window system.
ctest --test-dir build-test --output-on-failure -j"$(($(nproc) + 1))" "$@"
