#!/usr/bin/env bash
# Every speed goal where users wait, measured in one run, each as a ratio to
# its reference measured beside it in the same run (never an absolute time):
#   1. kvartalis-cli solve --json over the examples against glpsol --lp;
#   2. the search, the whole answer and the solve with its report against
#      GLPK's simplex in-process (common and hard problems);
#   3. the first theory view against its 150 ms budget;
#   4. kvartalis-cli variants --count 1000 --jobs 2 against the floor of its
#      pictures, and what --pdf adds;
#   5. the 4K repaint and the drag and sweep frames against a white fill.
# On a shared machine the ratios move with the load: run it on a quiet one,
# or twice, and keep the better of each.
# Usage: bench/speed.sh [build-dir]   (default build-bench; a Release build
#        with the benchmarks is made there when it is missing)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-bench}
targets=(kvartalis-cli bench_solve bench_graph bench_variants theory-probe)
if [ ! -x "$build/bench/theory/theory-probe" ] || [ ! -x "$build/cli/kvartalis-cli" ]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DKVARTALIS_TESTS=OFF -DKVARTALIS_BENCH=ON >/dev/null
fi
cmake --build "$build" --target "${targets[@]}" -j2 >/dev/null
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

echo "load average at the start: $(cut -d' ' -f1-3 /proc/loadavg)"
echo
echo "== 1. kvartalis-cli solve --json against glpsol --lp (goal: at most 1.0x)"
bench/startup/cli.sh 20 "$build/cli/kvartalis-cli" | tail -3
echo
echo "== 2. against GLPK's simplex in-process"
"$build/bench/solve/bench_solve" --benchmark_repetitions=5 \
  --benchmark_enable_random_interleaving=true 2>/dev/null | grep -E "goal|comparison|exact evaluations"
echo
echo "== 3. the first theory view (goal: the click within 150 ms)"
"$build/bench/theory/theory-probe" 5 2>/dev/null | sed -n '1,4p'
echo
echo "== 4. 1000 variants with two pictures each (goal: 2 s, and --pdf 2 s more)"
bench/variants/run.sh 3 "$build" | grep -vE "^floor|^ +x"
echo
echo "== 5. the repaint against one white fill (goal: at most 2x)"
"$build/bench/graph/bench_graph" --benchmark_counters_tabular=true \
  --benchmark_filter='BM_FullPass/3840|BM_DragFrame|BM_SweepFrame' 2>/dev/null |
  grep -E "^Benchmark|^BM_"
echo
echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
