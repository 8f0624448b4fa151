#!/usr/bin/env bash
# Compile cost: the user CPU time of compiling each translation unit of src/ with the flags of
# an optimised build, and of a program that includes the parse entry and visits its record
# (bench/compile_cost/consumer.cpp), each as a ratio to a translation unit that includes the
# same standard headers and nothing else, compiled in the same run. The ratio holds on any
# machine where the seconds do not; the goals are at most 1.7 for the consumer and 3 for any
# file of src/. Each time is the best of RUNS (default 3).
#
# Usage: bench/compile_cost.sh [BUILD_DIR [FILE...]]   BUILD_DIR (default build/compile-cost) is
# configured with the release preset's settings if it holds no compile_commands.json; FILEs
# (default: the consumer and every file of src/) are the translation units measured.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build/compile-cost}
shift || true
runs=${RUNS:-3}
if [[ ! -f $build/compile_commands.json ]]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVESK_BUILD_TESTS=OFF \
    -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The compile command of a source file of the build, without its output and input.
command_of() {
  python3 - "$build/compile_commands.json" "$1" <<'PY'
import json, shlex, sys, os
entries = json.load(open(sys.argv[1]))
wanted = os.path.realpath(sys.argv[2])
for entry in entries:
    if os.path.realpath(entry["file"]) == wanted:
        words = shlex.split(entry["command"])
        kept, skip = [], False
        for word in words:
            if skip:
                skip = False
                continue
            if word in ("-o", "-c", "-MF", "-MT"):
                skip = True
                continue
            if word in ("-MD",) or word.endswith("ccache") or os.path.realpath(word) == wanted:
                continue
            kept.append(word)
        print(shlex.join(kept))
        break
PY
}

# User CPU seconds of compiling $2 with the command $1, once.
user_time() {
  { /usr/bin/time -f %U bash -c "$1 -c -o /dev/null $2" 2>&1 >/dev/null; } | tail -1
}

# The smaller of two times; the first alone when the second is empty.
smaller() {
  awk -v a="$1" -v b="${2:-$1}" 'BEGIN { print (a < b ? a : b) }'
}

# A translation unit of the standard headers that $2 (compiled with $1) reaches through the
# project's own headers and itself.
reference_of() {
  local deps
  mapfile -t deps < <(bash -c "$1 -MM $2" | tr -d "\\\\" | tr ' ' '\n' | grep -E '\.(cpp|hpp|inc)$')
  # Headers of another system (<windows.h> on Linux) are left out, as the preprocessor leaves
  # them out of the file measured.
  grep -h -o -E '^#include <[^>]+>' "${deps[@]}" | sort -u |
    sed -E 's/^#include (<[^>]+>)$/#if __has_include(\1)\n#include \1\n#endif/'
}

base_command=$(command_of src/cli/parse.cpp)
printf '%-44s %8s %8s %6s\n' "translation unit" "seconds" "std only" "ratio"
# The file and its reference are compiled in turn, RUNS times, and each keeps its best time: a
# machine that slows down for a while then slows both, not one of them.
report() {
  local name=$1 command=$2 file=$3
  reference_of "$command" "$file" >"$work/reference.cpp"
  local seconds="" reference=""
  for _ in $(seq "$runs"); do
    seconds=$(smaller "$(user_time "$command" "$file")" "$seconds")
    reference=$(smaller "$(user_time "$command" "$work/reference.cpp")" "$reference")
  done
  printf '%-44s %8s %8s %6s\n' "$name" "$seconds" "$reference" \
    "$(awk -v a="$seconds" -v b="$reference" 'BEGIN { printf "%.2f", a / b }')"
}
if (($# == 0)); then
  # shellcheck disable=SC2046  # one file name a word
  set -- bench/compile_cost/consumer.cpp $(git ls-files 'src/*.cpp')
fi
for file in "$@"; do
  if [[ $file == bench/compile_cost/consumer.cpp ]]; then
    command=$base_command
  else
    command=$(command_of "$file")
  fi
  [[ -n $command ]] || continue
  report "$file" "$command" "$file"
done
