#!/usr/bin/env bash
# The hardening stages: every test under AddressSanitizer and UndefinedBehaviorSanitizer, the
# concurrent parse test under ThreadSanitizer, and the parse fuzzer for a bounded time. Any
# finding fails the script. FUZZ_SECONDS (default 60) sets how long the fuzzer runs.
set -euo pipefail
cd "$(dirname "$0")/.."

fuzz_seconds=${FUZZ_SECONDS:-60}

bash .ci/install-missing.sh clang-14 libclang-rt-14-dev

echo "== every test under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake --workflow --preset sanitize

echo "== the concurrent parse test under ThreadSanitizer"
cmake --workflow --preset tsan

echo "== the parse fuzzer for ${fuzz_seconds} s"
cmake -S fuzz -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++-14
cmake --build build/fuzz --target parse_fuzzer -j 2
# New inputs go to build/fuzz/corpus; the starting corpus in fuzz/corpus is only read.
mkdir -p build/fuzz/corpus build/fuzz/findings
build/fuzz/parse_fuzzer -max_total_time="$fuzz_seconds" -timeout=10 -dict=fuzz/vesk.dict \
  -artifact_prefix=build/fuzz/findings/ -print_final_stats=1 build/fuzz/corpus fuzz/corpus
