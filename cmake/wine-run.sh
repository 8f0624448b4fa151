#!/bin/bash
# Runs a Windows program under Wine: the test emulator of the Windows build. It needs the Wine
# server that cmake/wine-prepare.sh starts, for the same WINEPREFIX and TMPDIR, and fails when
# none runs: Wine would start one that ends with the program, and end under the next one as it
# starts, and the Windows system processes it started would hold the program's output open.
#
# - A UTF-8 locale, or Wine mangles non-ASCII arguments on their way into the UTF-16 command
#   line.
# - No Wine debug channels, or Wine writes its own notes into the program's stderr.
set -euo pipefail
export LC_ALL=C.UTF-8
export WINEDEBUG=-all

if [ $# -eq 0 ]; then
  echo "usage: wine-run.sh PROGRAM [ARGUMENT...]; cmake/wine-prepare.sh gets Wine ready" >&2
  exit 2
fi
# Sends the server of the prefix a signal that does nothing, and so tells whether one runs.
if ! wineserver -k18 </dev/null >/dev/null 2>&1; then
  echo "wine-run.sh: no Wine server runs for the prefix ${WINEPREFIX:-$HOME/.wine}" \
    "with TMPDIR ${TMPDIR:-/tmp}; start one with cmake/wine-prepare.sh, with the same" \
    "WINEPREFIX and TMPDIR" >&2
  exit 125
fi
# A program that Wine did not start ends with status 1 at once, with no byte of output (seen now
# and then, in under 20 ms, with the machine loaded); no program of this project does that, since
# each writes something before it can fail. That one signature, status 1 with no output within a
# second, starts the program once more. The output passes through as it comes and is kept in
# files too, to know whether there was any.
#
# VESK_WINE_LOG names a file (the Windows test preset sets it) where each program started once
# more, and each that ends with another status than 0, is written down with its status and how
# long it ran; never on the program's own output, which tests compare. Without it, a program
# started once more is said on standard error.
#
# On a terminal, as when run by hand, the program gets the terminal itself and is not watched.
if [[ -t 0 && -t 1 && -t 2 ]]; then
  exec wine "$@"
fi
note() {
  if [[ -n ${VESK_WINE_LOG:-} ]]; then
    echo "$(date -u +%H:%M:%S) $1" >>"$VESK_WINE_LOG"
  elif [[ $2 == always ]]; then
    echo "wine-run.sh: $1" >&2
  fi
}
output=$(mktemp)
errors=$(mktemp)
trap 'rm -f "$output" "$errors"' EXIT
run() {
  started=$(date +%s%N)
  status=0
  # Standard output to the outer tee through descriptor 3, standard error to the inner one; the
  # status is Wine's (pipefail), and both tees have ended when the pipeline has.
  { wine "$@" 2>&1 1>&3 3>&- | tee "$errors" >&2; } 3>&1 | tee "$output" || status=$?
  took=$((($(date +%s%N) - started) / 1000000))
}
run "$@"
if ((status == 1 && took < 1000)) && [[ ! -s $output && ! -s $errors ]]; then
  note "status 1 after $took ms with no output, as when Wine did not start the program; started once more: $*" always
  run "$@"
fi
if ((status != 0)); then
  note "status $status after $took ms: $*" only-logged
fi
exit "$status"
