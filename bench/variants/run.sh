#!/usr/bin/env bash
# kvartalis-cli variants --count 1000 --jobs 2 as a whole process against its
# floor, the paint and the PNG encoding of each picture (BM_PictureFloor of
# bench_variants) times the 2000 pictures over the 2 jobs, both measured in
# each of R rounds. Also the same run with --pdf: what the worksheet and the
# key add. With a reference kvartalis-cli (an older build), its runs are
# interleaved with these and reported beside them.
# Prints the least time of the rounds for each, wall and CPU (user + system):
# on a shared machine the CPU times tell what the process costs, the wall
# times what the other builds left of the two cores.
# Usage: [COUNT=1000] bench/variants/run.sh [R] [build-dir] [reference kvartalis-cli]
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
count=${COUNT:-1000} jobs=2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen

# "wall cpu" seconds of one run of the command into a new folder.
run() {
  local TIMEFORMAT='%3R %3U %3S' t
  rm -rf "$work/out"
  t=$({ time "$@" --count "$count" --seed 1 --jobs "$jobs" --out "$work/out" >/dev/null 2>&1; } 2>&1)
  rm -rf "$work/out"
  awk '{ printf "%.3f %.3f\n", $1, $2 + $3 }' <<<"$t"
}
# "wall cpu" milliseconds of paint and encode per picture on one thread.
floor() {
  "$bench" --benchmark_filter='^BM_PictureFloor' --benchmark_format=json 2>/dev/null |
    python3 -c 'import json, sys
b = json.load(sys.stdin)["benchmarks"][0]
unit = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b["time_unit"]]
print(b["real_time"] * unit, b["cpu_time"] * unit)'
}
least() { awk -v a="$1" -v b="$2" 'BEGIN { print (b == "" || a < b ? a : b) }'; }

declare -A best=()
# keep NAME "wall cpu": the least of each so far.
keep() {
  local w c
  read -r w c <<<"$2"
  best[$1]=$(least "$w" "${best[$1]:-}")
  best[${1}_cpu]=$(least "$c" "${best[${1}_cpu]:-}")
}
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
# One line: wall and CPU seconds of a run, each against the floor's.
report() {
  awk -v label="$1" -v w="$2" -v c="$3" -v fw="$4" -v fc="$5" 'BEGIN {
    printf "%-17s wall %6.2f s (%.2fx the floor), cpu %6.2f s (%.2fx the floor)\n", label, w, w / fw, c, c / fc
  }'
}
floor_wall=$(awk -v f="${best[floor]}" -v n="$count" -v j="$jobs" 'BEGIN { print f * 2 * n / j / 1000 }')
floor_cpu=$(awk -v f="${best[floor_cpu]}" -v n="$count" 'BEGIN { print f * 2 * n / 1000 }')
awk -v w="${best[floor]}" -v c="${best[floor_cpu]}" -v n="$count" -v j="$jobs" -v fw="$floor_wall" -v fc="$floor_cpu" 'BEGIN {
  printf "floor: paint and encode of a picture %.3f ms wall, %.3f ms cpu on one thread;\n", w, c
  printf "       x %d pictures = %.2f s wall over %d jobs, %.2f s cpu\n", 2 * n, fw, j, fc
}'
report "variants" "${best[plain]}" "${best[plain_cpu]}" "$floor_wall" "$floor_cpu"
report "variants --pdf" "${best[pdf]}" "${best[pdf_cpu]}" "$floor_wall" "$floor_cpu"
awk -v w="${best[pdf]}" -v p="${best[plain]}" -v c="${best[pdf_cpu]}" -v pc="${best[plain_cpu]}" 'BEGIN {
  printf "the worksheet and key add %.2f s wall, %.2f s cpu\n", w - p, c - pc
}'
if [ -n "$reference" ]; then
  report "reference" "${best[ref_plain]}" "${best[ref_plain_cpu]}" "$floor_wall" "$floor_cpu"
  report "reference --pdf" "${best[ref_pdf]}" "${best[ref_pdf_cpu]}" "$floor_wall" "$floor_cpu"
  awk -v w="${best[ref_pdf]}" -v p="${best[ref_plain]}" -v c="${best[ref_pdf_cpu]}" -v pc="${best[ref_plain_cpu]}" 'BEGIN {
    printf "reference: the worksheet and key add %.2f s wall, %.2f s cpu\n", w - p, c - pc
  }'
  awk -v rp="${best[ref_plain]}" -v p="${best[plain]}" -v rd="${best[ref_pdf]}" -v d="${best[pdf]}" \
    -v rpc="${best[ref_plain_cpu]}" -v pc="${best[plain_cpu]}" -v rdc="${best[ref_pdf_cpu]}" -v dc="${best[pdf_cpu]}" 'BEGIN {
    printf "speed-up over the reference: wall %.2fx (with --pdf %.2fx), cpu %.2fx (with --pdf %.2fx)\n", rp / p, rd / d, rpc / pc, rdc / dc
  }'
fi
