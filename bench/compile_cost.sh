#!/usr/bin/env bash
# Compile cost, as a builder feels it: the user CPU time that each library's translation units
# take to compile with the flags of an optimised build, one at a time (a clean build with one
# job), their sum per library, and the longest file; and the cost of a program that includes the
# parse entry and visits its record (bench/compile_cost/consumer.cpp), as a ratio to a
# translation unit of the same standard headers alone (the goal is at most 1.7). Each file's time
# is the best of RUNS (default 2); the consumer's ratio is the median of CONSUMER_RUNS (default
# 5), the consumer and its reference compiled in turn.
#
# Usage: bench/compile_cost.sh [--against OTHER_TREE]
#   OTHER_TREE is another checkout (the previous main, say: `git worktree add ../base main~1`):
#   its libraries are compiled in the same run, file by file in turn with this tree's, and the
#   ratios of this tree to it are reported. The record layer and the vesk grammar are compared
#   together, since a tree may hold them in one library.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${RUNS:-2}
consumer_runs=${CONSUMER_RUNS:-5}
other=""
if [[ ${1:-} == --against ]]; then
  other=$(cd "$2" && pwd)
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Configures a Release build of the libraries of tree $1 in $2 for its compile commands.
configure() {
  cmake -S "$1" -B "$2" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVESK_BUILD_TESTS=OFF \
    -DVESK_BUILD_PROGRAM=OFF -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
}

# One line per library source of a build: the library (the folder under src/), the file and its
# compile command without its output.
library_commands() {
  python3 - "$1/compile_commands.json" <<'PY'
import json, os, shlex, sys
for entry in json.load(open(sys.argv[1])):
    path = os.path.realpath(entry["file"])
    parts = path.split(os.sep)
    if "src" not in parts:
        continue
    at = len(parts) - 1 - parts[::-1].index("src")
    library = parts[at + 1]
    words, kept, skip = shlex.split(entry["command"]), [], False
    for word in words:
        if skip:
            skip = False
            continue
        if word in ("-o", "-MF", "-MT"):
            skip = True
            continue
        if word == "-MD":
            continue
        kept.append(word)
    print(library, os.sep.join(parts[at:]), shlex.join(kept), sep="\t")
PY
}

# User CPU seconds of running the command $1 once, from directory $2.
user_time() {
  { cd "$2" && /usr/bin/time -f %U bash -c "$1 -o /dev/null" 2>&1 >/dev/null; } | tail -1
}

smaller() {
  awk -v a="$1" -v b="${2:-$1}" 'BEGIN { print (a < b ? a : b) }'
}

configure . "$work/this"
library_commands "$work/this" >"$work/this.tsv"
if [[ -n $other ]]; then
  configure "$other" "$work/other"
  library_commands "$work/other" >"$work/other.tsv"
fi

# Best time of each file, the two trees' files compiled in turn, RUNS rounds.
declare -A best
for _ in $(seq "$runs"); do
  for tree in this ${other:+other}; do
    while IFS=$'\t' read -r library file command; do
      key="$tree $library $file"
      best[$key]=$(smaller "$(user_time "$command" "$work/$tree")" "${best[$key]:-}")
    done <"$work/$tree.tsv"
  done
done

sum_of() {  # tree, library pattern
  local total=0 key
  for key in "${!best[@]}"; do
    read -r tree library _ <<<"$key"
    if [[ $tree == "$1" && $library =~ ^($2)$ ]]; then
      total=$(awk -v a="$total" -v b="${best[$key]}" 'BEGIN { print a + b }')
    fi
  done
  echo "$total"
}

printf '%-34s %10s' "libraries (user CPU, one job)" "seconds"
[[ -n $other ]] && printf ' %10s %6s' "against" "ratio"
echo
row() {  # name, library pattern in this tree, in the other
  local mine theirs
  mine=$(sum_of this "$2")
  printf '%-34s %10.2f' "$1" "$mine"
  if [[ -n $other ]]; then
    theirs=$(sum_of other "$3")
    printf ' %10.2f %6.2f' "$theirs" "$(awk -v a="$mine" -v b="$theirs" 'BEGIN { print a / b }')"
  fi
  echo
}
row "engine (cmdline)" cmdline cmdline
row "record layer and grammar" "records|cli" "records|cli"
row "all libraries" "cmdline|records|cli" "cmdline|records|cli"
longest=""
for key in "${!best[@]}"; do
  read -r tree _ file <<<"$key"
  [[ $tree == this ]] || continue
  if [[ -z $longest ]] || awk -v a="${best[$key]}" -v b="${best[$longest]}" 'BEGIN { exit !(a > b) }'; then
    longest=$key
  fi
done
printf 'longest file: %s, %.2f s\n' "${longest##* }" "${best[$longest]}"

# The consumer against a translation unit of the standard headers it reaches.
consumer=bench/compile_cost/consumer.cpp
consumer_command=$(awk -F'\t' '$2 ~ /cli\/parse.cpp$/ { print $3 }' "$work/this.tsv" |
  sed -E 's# [^ ]*/src/cli/parse\.cpp$##; s# -c$##')
mapfile -t deps < <(bash -c "$consumer_command -MM $consumer" | tr -d "\\\\" | tr ' ' '\n' |
  grep -E '\.(cpp|hpp|inc)$')
grep -h -o -E '^#include <[^>]+>' "${deps[@]}" | sort -u |
  sed -E 's/^#include (<[^>]+>)$/#if __has_include(\1)\n#include \1\n#endif/' >"$work/reference.cpp"
ratios=()
for _ in $(seq "$consumer_runs"); do
  seconds=$(user_time "$consumer_command -c $PWD/$consumer" .)
  reference=$(user_time "$consumer_command -c $work/reference.cpp" .)
  ratios+=("$(awk -v a="$seconds" -v b="$reference" 'BEGIN { printf "%.2f", a / b }')")
done
median=$(printf '%s\n' "${ratios[@]}" | sort -n | awk '{ r[NR] = $1 } END { print r[int((NR + 1) / 2)] }')
echo "consumer against its standard headers: median $median of ${ratios[*]} (goal 1.7)"
