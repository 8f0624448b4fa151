#!/usr/bin/env bash
# Instructions per parse, counted by callgrind: repeatable where timings on a shared machine are
# not. Each figure is (instructions of COUNT repetitions - instructions of none) / COUNT, so the
# start-up of the program and of valgrind drops out.
#
# Usage: bench/callgrind.sh [BUILD_DIR [WHAT...]]
#   BUILD_DIR defaults to build/bench (cmake --workflow --preset bench); WHAT defaults to the
#   lines the goals name (see vesk_parse_loop in bench/parse_loop.cpp for the names).
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=${1:-build/bench}
shift || true
loop="$build_dir/vesk_parse_loop"
if [[ ! -x $loop ]]; then
  echo "no $loop: build it first with 'cmake --workflow --preset bench'" >&2
  exit 1
fi
command -v valgrind >/dev/null || {
  echo "valgrind is missing: apt-get install -y valgrind" >&2
  exit 1
}

if (($# == 0)); then
  set -- send poll_session_id_timeout live_start_period live_amend_signoff echo_commune \
    hook_check unknown_subcommand all_43 definition \
    trailing_list/0 trailing_list/10 trailing_list/1000 trailing_list/100000
fi

# The instructions of one run, as callgrind's closing summary gives them.
instructions() {
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$loop" "$1" "$2" 2>&1 >/dev/null |
    sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}

declare -A trailing
printf '%-26s %8s %14s\n' what count 'Ir per call'
for what in "$@"; do
  count=200
  [[ $what == trailing_list/100000 ]] && count=5
  [[ $what == all_43 ]] && count=20
  base=$(instructions "$what" 0)
  total=$(instructions "$what" "$count")
  per_call=$(((total - base) / count))
  [[ $what == all_43 ]] && per_call="$per_call ($(((total - base) / count / 43)) per line)"
  printf '%-26s %8s %14s\n' "$what" "$count" "$per_call"
  [[ $what == trailing_list/* ]] && trailing[${what#trailing_list/}]=$per_call
done
if [[ -n ${trailing[0]:-} && -n ${trailing[100000]:-} ]]; then
  echo "per extra trailing-list word: $(((trailing[100000] - trailing[0]) / 100000)) Ir"
fi
