#!/usr/bin/env bash
# The tests whose code runs on several threads (the solver, shared by the
# variant generator's workers, and the variant generator), built with
# ThreadSanitizer: any data race fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build-tsan}
launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKVARTALIS_TSAN=ON -DKVARTALIS_WERROR=ON \
    -DKVARTALIS_BENCH=OFF "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG" "${launcher[@]}" >/dev/null
cmake --build "$BUILD" --target test_solver test_variants -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1
"$BUILD/tests/solver/test_solver" --gtest_brief=1
"$BUILD/tests/variants/test_variants" --gtest_brief=1
