#!/usr/bin/env bash
# kvartalis-cli variants --count 1000 --jobs 2 as a whole process against its
# floor, the paint and the PNG encoding of each picture (BM_PictureFloor of
# bench_variants) times the 2000 pictures over the 2 jobs, both measured in
# each of R rounds. Also the same run with --pdf: what the worksheet and the
# key add. With a reference kvartalis-cli (an older build), its runs are
# interleaved with these and reported beside them.
# Prints the least time of the rounds for each.
# Usage: bench/variants/run.sh [R] [build-dir] [reference kvartalis-cli]
#        (default 5, build-rel; the build needs kvartalis-cli and bench_variants)
set -euo pipefail
cd "$(dirname "$0")/../.."
rounds=${1:-5}
build=${2:-build-rel}
reference=${3:-}
cli=$build/cli/kvartalis-cli
bench=$build/bench/variants/bench_variants
for f in "$cli" "$bench" ${reference:+"$reference"}; do
  [ -x "$f" ] || { echo "run.sh: no $f (build kvartalis-cli and bench_variants)" >&2; exit 2; }
done
count=1000 jobs=2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen

# Wall seconds of one run of the command into a new folder.
run() {
  local TIMEFORMAT='%3R' t
  rm -rf "$work/out"
  t=$({ time "$@" --count "$count" --seed 1 --jobs "$jobs" --out "$work/out" >/dev/null 2>&1; } 2>&1)
  rm -rf "$work/out"
  echo "$t"
}
# Milliseconds of paint and encode per picture on one thread.
floor() {
  "$bench" --benchmark_filter='^BM_PictureFloor' --benchmark_format=json 2>/dev/null |
    python3 -c 'import json, sys
b = json.load(sys.stdin)["benchmarks"][0]
print(b["real_time"] * {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b["time_unit"]])'
}
least() { awk -v a="$1" -v b="$2" 'BEGIN { print (b == "" || a < b ? a : b) }'; }

declare -A best=()
keep() { best[$1]=$(least "$2" "${best[$1]:-}"); }
# One untimed run warms the file cache.
run "$cli" variants >/dev/null
for r in $(seq "$rounds"); do
  keep floor "$(floor)"
  keep plain "$(run "$cli" variants)"
  [ -n "$reference" ] && keep ref_plain "$(run "$reference" variants)"
  keep pdf "$(run "$cli" variants --pdf)"
  [ -n "$reference" ] && keep ref_pdf "$(run "$reference" variants --pdf)"
  echo "round $r of $rounds done ($(cut -d' ' -f1-3 /proc/loadavg) load)" >&2
done

echo "kvartalis-cli variants --count $count --jobs $jobs, least of $rounds rounds ($cli)"
echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
awk -v f="${best[floor]}" -v p="${best[plain]}" -v d="${best[pdf]}" -v n="$count" -v j="$jobs" \
  -v rp="${best[ref_plain]:-}" -v rd="${best[ref_pdf]:-}" 'BEGIN {
  floor = f * 2 * n / j / 1000
  printf "floor: %.3f ms paint and encode per picture, x %d pictures / %d jobs = %.2f s\n", f, 2 * n, j, floor
  printf "whole process:       %.2f s, %.2fx the floor\n", p, p / floor
  printf "with --pdf:          %.2f s; the worksheet and key add %.2f s\n", d, d - p
  if (rp != "") {
    printf "reference:           %.2f s, %.2fx the floor\n", rp, rp / floor
    printf "reference --pdf:     %.2f s; the worksheet and key add %.2f s\n", rd, rd - rp
    printf "speed-up: %.2fx, with --pdf %.2fx\n", rp / p, rd / d
  }
}'
