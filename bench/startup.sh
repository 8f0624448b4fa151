#!/usr/bin/env bash
# Start-up figure: the wall time of `vesk hook-check` as a whole process, from spawn to exit,
# against a statically linked C hello-world built here with `gcc -O2 -static`. The goal is vesk
# within 5% of the hello-world, median against median.
#
# bench/spawn_timer.c runs the two in turn (hello, vesk, hello, vesk, ...), so that a change of
# load on a shared machine lands on both sides alike. The script measures in several rounds and
# takes the ratio of each round; the figure is the median of those ratios.
#
# Usage: bench/startup.sh [VESK]   VESK defaults to build/bench/vesk (cmake --workflow --preset
# bench). ROUNDS (default 11) and RUNS per command and round (default 500) may be set.
set -euo pipefail
cd "$(dirname "$0")/.."

vesk=${1:-build/bench/vesk}
rounds=${ROUNDS:-11}
runs=${RUNS:-500}
goal=1.05
if [[ ! -x $vesk ]]; then
  echo "no $vesk: build it first with 'cmake --workflow --preset bench'" >&2
  exit 1
fi
command -v gcc >/dev/null || {
  echo "gcc is missing: apt-get install -y gcc" >&2
  exit 1
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
gcc -O2 -o "$work/spawn_timer" bench/spawn_timer.c
# Both programs are timed from copies, as an installed program is run: a file just written by
# the linker sits in the page cache in small pieces, which made the same vesk binary start about
# 7% slower than a copy of it.
gcc -O2 -static -o "$work/hello.linked" bench/hello.c
cp "$work/hello.linked" "$work/hello"
cp "$vesk" "$work/vesk"

echo "vesk: $(file -b "$vesk" | cut -d, -f1-4), $(stat -c %s "$vesk") bytes"
echo "hello-world: $(stat -c %s "$work/hello") bytes"
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-6s %16s %16s %7s\n' round 'hello-world us' 'vesk us' ratio
for round in $(seq "$rounds"); do
  # Two lines, hello-world's then vesk's: the median and the fastest run in microseconds.
  mapfile -t times < <("$work/spawn_timer" "$runs" "$work/hello" -- "$work/vesk" hook-check)
  awk -v round="$round" -v hello="${times[0]}" -v vesk="${times[1]}" 'BEGIN {
      split(hello, h, " "); split(vesk, v, " ")
      printf "%-6s %8.0f (%5.0f) %8.0f (%5.0f) %7.3f\n", round, h[1], h[2], v[1], v[2], v[1] / h[1]
    }' | tee -a "$work/rounds.txt"
done
echo "(in brackets: the fastest run)"
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"

awk '{ print $NF }' "$work/rounds.txt" | sort -g | awk -v goal="$goal" '{ ratio[NR] = $1 }
  END {
    middle = int((NR + 1) / 2)
    printf "median ratio of %d rounds: %.3f (goal <= %.2f): %s\n", NR, ratio[middle], goal,
      ratio[middle] <= goal ? "met" : "missed"
  }'
