#!/bin/sh
# Runs a Windows program under Wine: the test emulator of the Windows build. It needs the Wine
# server that cmake/wine-prepare.sh starts, for the same WINEPREFIX and TMPDIR, and fails when
# none runs: Wine would start one that ends with the program, and end under the next one as it
# starts, and the Windows system processes it started would hold the program's output open.
#
# - A UTF-8 locale, or Wine mangles non-ASCII arguments on their way into the UTF-16 command
#   line.
# - No Wine debug channels, or Wine writes its own notes into the program's stderr.
set -eu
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
# With VESK_WINE_LOG naming a file, a program that ends with another status than 0 is written
# down there with that status and how long it ran: a failure that prints nothing is then known by
# its signature before anything is tried against it.
if [ -z "${VESK_WINE_LOG:-}" ]; then
  exec wine "$@"
fi
started=$(date +%s%N)
status=0
wine "$@" || status=$?
if [ "$status" -ne 0 ]; then
  printf '%s status %s after %s ms: %s\n' "$(date -u +%H:%M:%S)" "$status" \
    "$((($(date +%s%N) - started) / 1000000))" "$*" >>"$VESK_WINE_LOG"
fi
exit "$status"
