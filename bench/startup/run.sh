#!/usr/bin/env bash
# Time to the first window shown: kvartalis against a minimal Qt Widgets
# program, each started N times in turn on one Xvfb display. Prints the
# medians and their ratio (the goal is kvartalis within 1.3x).
# Usage: bench/startup/run.sh [N] [build-dir]   (default 15, build-bench)
set -euo pipefail
cd "$(dirname "$0")/../.."
n=${1:-15}
build=${2:-build-bench}
if [ ! -x "$build/bench/startup/startup-probe" ] || [ ! -x "$build/app/kvartalis" ]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DKVARTALIS_TESTS=OFF -DKVARTALIS_BENCH=ON >/dev/null
  cmake --build "$build" --target kvartalis startup-minimal startup-probe -j2 >/dev/null
fi
probe=$build/bench/startup/startup-probe
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1600x1000x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "${runtime:-}"' EXIT
for _ in $(seq 50); do
  DISPLAY=$display xdpyinfo >/dev/null 2>&1 && break
  sleep 0.1
done
runtime=$(mktemp -d)
chmod 700 "$runtime"
export DISPLAY=$display QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$runtime
# One untimed start of each warms the file cache.
"$probe" "$build/app/kvartalis" >/dev/null
"$probe" "$build/bench/startup/startup-minimal" >/dev/null
prog=(); mini=()
for _ in $(seq "$n"); do
  prog+=("$("$probe" "$build/app/kvartalis")")
  mini+=("$("$probe" "$build/bench/startup/startup-minimal")")
done
median() { printf '%s\n' "$@" | sort -g | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }
p=$(median "${prog[@]}")
m=$(median "${mini[@]}")
echo "runs: $n"
echo "kvartalis ms: ${prog[*]}"
echo "minimal   ms: ${mini[*]}"
awk -v p="$p" -v m="$m" 'BEGIN { printf "median kvartalis %.1f ms, minimal %.1f ms, ratio %.2f\n", p, m, p / m }'
