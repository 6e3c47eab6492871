#!/bin/sh
# Times one paint of the benchmark's figure at 684 x 595 in the program's graph
# pass and in matplotlib (Agg, same lines, fill, hatch, arrow and grid) and
# prints how many times faster the graph pass is.
#
#   bench/graph/compare.sh [path/to/bench_graph]
#
# The default bench_graph is the one of a Release build in build-graph-rel.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
bench=${1:-$here/../../build-graph-rel/bench/graph/bench_graph}
if [ ! -x "$bench" ]; then
    echo "compare.sh: no benchmark at $bench (build the bench_graph target first)" >&2
    exit 2
fi

if ! /usr/bin/python3 -c 'import matplotlib' 2>/dev/null; then
    echo "compare.sh: matplotlib for /usr/bin/python3 is missing (Debian: python3-matplotlib)" >&2
    exit 2
fi

json=$("$bench" --benchmark_filter='BM_FullPass/684/595' --benchmark_format=json \
    --benchmark_min_time=1 2>/dev/null)
ours=$(printf '%s' "$json" | /usr/bin/python3 -c \
    'import json, sys; print(json.load(sys.stdin)["benchmarks"][0]["pass_ms"])')
theirs=$(/usr/bin/python3 "$here/matplotlib_render.py" --frames 60 | sed 's/^ms\/frame: //')

/usr/bin/python3 - "$ours" "$theirs" <<'PY'
import sys
ours, theirs = float(sys.argv[1]), float(sys.argv[2])
print(f"graph pass at 684x595: {ours:.3f} ms/frame (CPU)")
print(f"matplotlib Agg:        {theirs:.3f} ms/frame (CPU)")
print(f"graph pass is {theirs / ours:.1f} times faster")
PY
