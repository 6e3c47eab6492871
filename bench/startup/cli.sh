#!/usr/bin/env bash
# kvartalis-cli solve --json against glpsol --lp, each run as a whole process
# once per problem of examples/ in turn, the two interleaved over R rounds.
# Prints the least wall and CPU time of a round for each, per file, and their
# ratios (the goal is kvartalis-cli within 1.0x of glpsol).
# Usage: bench/startup/cli.sh [R] [build-dir]   (default 20, build-bench)
#        bench/startup/cli.sh [R] [path/to/kvartalis-cli]
set -euo pipefail
cd "$(dirname "$0")/../.."
rounds=${1:-20}
where=${2:-build-bench}
if [ -f "$where" ]; then
  cli=$where
else
  cli=$where/cli/kvartalis-cli
  if [ ! -x "$cli" ]; then
    cmake -S . -B "$where" -DCMAKE_BUILD_TYPE=Release -DKVARTALIS_TESTS=OFF -DKVARTALIS_BENCH=ON >/dev/null
    cmake --build "$where" --target kvartalis-cli -j2 >/dev/null
  fi
fi
command -v glpsol >/dev/null || { echo "cli.sh: glpsol is not installed (glpk-utils)" >&2; exit 2; }
files=(examples/*.lp)
n=${#files[@]}

# One round: every file once; prints "wall user+sys" in seconds.
round() {
  local TIMEFORMAT='%3R %3U %3S' t
  t=$({ time "$@" >/dev/null 2>&1; } 2>&1)
  awk '{ printf "%.4f %.4f\n", $1, $2 + $3 }' <<<"$t"
}
run_cli() { for f in "${files[@]}"; do "$cli" solve --json "$f"; done; }
run_glpsol() { for f in "${files[@]}"; do glpsol --lp "$f"; done; }

# One untimed round of each warms the file cache.
run_cli >/dev/null 2>&1 || true
run_glpsol >/dev/null 2>&1 || true
best_cli=(1e9 1e9); best_glp=(1e9 1e9)
least() { awk -v a="$1" -v b="$2" 'BEGIN { print (a < b ? a : b) }'; }
for _ in $(seq "$rounds"); do
  read -r w c < <(round run_cli)
  best_cli=("$(least "$w" "${best_cli[0]}")" "$(least "$c" "${best_cli[1]}")")
  read -r w c < <(round run_glpsol)
  best_glp=("$(least "$w" "${best_glp[0]}")" "$(least "$c" "${best_glp[1]}")")
done
echo "files: $n, rounds: $rounds, $cli"
awk -v n="$n" -v kw="${best_cli[0]}" -v kc="${best_cli[1]}" -v gw="${best_glp[0]}" -v gc="${best_glp[1]}" 'BEGIN {
  printf "kvartalis-cli solve --json: wall %.2f ms, cpu %.2f ms per file\n", kw * 1000 / n, kc * 1000 / n
  printf "glpsol --lp:                wall %.2f ms, cpu %.2f ms per file\n", gw * 1000 / n, gc * 1000 / n
  printf "ratio (least round): wall %.2fx, cpu %.2fx glpsol\n", kw / gw, (gc > 0 ? kc / gc : 0)
}'
