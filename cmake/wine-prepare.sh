#!/bin/sh
# Gets Wine ready for cmake/wine-run.sh, which runs no program without it: fills the Wine prefix
# if it is new, starts a Wine server for it that stays until `wineserver -k`, starts Wine's
# system processes and waits until a trivial program runs cleanly. WINEPREFIX and TMPDIR choose
# the prefix and where Debian's Wine keeps its server's socket, as for Wine itself; whatever runs
# wine-run.sh must see the same two, or its programs find no server. wineboot's output goes to
# wineboot.log in the prefix.
#
# - A server that a program starts on its own ends as soon as the last program ends, and ends
#   any program still starting with status 1; one that stays serves every test.
# - The system processes (services, explorer, ...) are started here, with their output sent to
#   the log. Started by a program under test they would inherit its output pipes and hold them
#   open, and CTest would wait for them after the test had ended.
set -eu
export LC_ALL=C.UTF-8
export WINEDEBUG=fixme-all
prefix=${WINEPREFIX:-$HOME/.wine}
log=$prefix/wineboot.log

fail() {
  echo "wine-prepare.sh: $*" >&2
  exit 1
}

# Sends the server of the prefix a signal that does nothing, and so tells whether one runs.
server_runs() {
  wineserver -k18 </dev/null >/dev/null 2>&1
}

if server_runs; then
  fail "a Wine server runs for $prefix already; end it with 'wineserver -k' first"
fi
mkdir -p "$prefix" "${TMPDIR:-/tmp}"
: >"$log"

# A new prefix is filled by wineboot --init with a server of its own, which ends, and writes the
# registry files, once everything wineboot started has ended.
if [ ! -f "$prefix/system.reg" ]; then
  echo "== wineboot --init" >>"$log"
  status=0
  wine wineboot --init </dev/null >>"$log" 2>&1 || status=$?
  wineserver -w
  if [ "$status" -ne 0 ]; then
    fail "wineboot --init ended with status $status; its output is in $log"
  fi
  for file in system.reg user.reg userdef.reg drive_c/windows/system32/cmd.exe \
    drive_c/windows/system32/kernel32.dll dosdevices/c: dosdevices/z:; do
    if [ ! -e "$prefix/$file" ]; then
      fail "wineboot --init left no $file in $prefix; its output is in $log"
    fi
  done
fi

# Exits 0 only when it started the server, 2 when one runs already.
status=0
wineserver -p </dev/null >>"$log" 2>&1 || status=$?
if [ "$status" -ne 0 ]; then
  fail "wineserver -p ended with status $status, so no server of its own runs for $prefix"
fi
echo "== wineboot" >>"$log"
status=0
wine wineboot </dev/null >>"$log" 2>&1 || status=$?
if [ "$status" -ne 0 ]; then
  fail "wineboot ended with status $status; its output is in $log"
fi

# A clean run ends with status 0 and prints nothing, within seconds.
trivial_output=$prefix/trivial-run.out
clean_runs=0
runs=0
while [ "$clean_runs" -lt 3 ]; do
  if [ "$runs" -eq 10 ]; then
    fail "a trivial program ran cleanly only $clean_runs times in a row in $runs runs;" \
      "the last printed: $(cat "$trivial_output")"
  fi
  runs=$((runs + 1))
  status=0
  WINEDEBUG=-all timeout 60 wine cmd /c exit 0 </dev/null >"$trivial_output" 2>&1 || status=$?
  if [ "$status" -eq 0 ] && [ ! -s "$trivial_output" ]; then
    clean_runs=$((clean_runs + 1))
  else
    echo "== a trivial program, run $runs: status $status" >>"$log"
    cat "$trivial_output" >>"$log"
    clean_runs=0
  fi
done
rm -f "$trivial_output"
echo "Wine ready: a server runs for $prefix until 'wineserver -k'"
