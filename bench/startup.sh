#!/usr/bin/env bash
# Start-up figure: the wall time of `vesk hook-check` as a whole process, against a statically
# linked C hello-world built here with `gcc -O2 -static`, both run by hyperfine without a shell
# in between. The goal is vesk within 10% of the hello-world, median against median.
#
# hyperfine runs one command's runs before the next command's, so a change of load on a shared
# machine would land on one side only. The script therefore measures in several short rounds,
# each timing both, and takes the ratio of each round; the figure is the median of those ratios.
#
# Usage: bench/startup.sh [VESK]   VESK defaults to build/bench/vesk (cmake --workflow --preset
# bench). ROUNDS (default 11) and RUNS per command and round (default 200) may be set.
set -euo pipefail
cd "$(dirname "$0")/.."

vesk=${1:-build/bench/vesk}
rounds=${ROUNDS:-11}
runs=${RUNS:-200}
if [[ ! -x $vesk ]]; then
  echo "no $vesk: build it first with 'cmake --workflow --preset bench'" >&2
  exit 1
fi
for tool in hyperfine gcc; do
  command -v "$tool" >/dev/null || {
    echo "$tool is missing: apt-get install -y $tool" >&2
    exit 1
  }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
gcc -O2 -static -o "$work/hello" bench/hello.c

echo "vesk: $(file -b "$vesk" | cut -d, -f1-4), $(stat -c %s "$vesk") bytes"
echo "hello-world: $(stat -c %s "$work/hello") bytes"
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-6s %16s %16s %7s\n' round 'hello-world us' 'vesk us' ratio
for round in $(seq "$rounds"); do
  hyperfine --shell=none --style=none --warmup 50 --runs "$runs" \
    --export-json "$work/round.json" "$work/hello" "$vesk hook-check" \
    >/dev/null 2>"$work/hyperfine.log" || {
    cat "$work/hyperfine.log" >&2
    exit 1
  }
  # Median and fastest run of each command, in seconds, in the order the commands were given.
  mapfile -t medians < <(sed -n 's/^ *"median": *\([0-9.e+-]*\),*$/\1/p' "$work/round.json")
  mapfile -t fastest < <(sed -n 's/^ *"min": *\([0-9.e+-]*\),*$/\1/p' "$work/round.json")
  awk -v round="$round" -v hello="${medians[0]}" -v vesk="${medians[1]}" \
    -v hello_min="${fastest[0]}" -v vesk_min="${fastest[1]}" 'BEGIN {
      printf "%-6s %8.0f (%5.0f) %8.0f (%5.0f) %7.3f\n", round, hello * 1e6, hello_min * 1e6,
        vesk * 1e6, vesk_min * 1e6, vesk / hello
    }' | tee -a "$work/rounds.txt"
done
echo "(in brackets: the fastest run)"
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"

awk '{ print $NF }' "$work/rounds.txt" | sort -g | awk '{ ratio[NR] = $1 }
  END {
    middle = int((NR + 1) / 2)
    printf "median ratio of %d rounds: %.3f (goal <= 1.100): %s\n", NR, ratio[middle],
      ratio[middle] <= 1.1 ? "met" : "missed"
  }'
