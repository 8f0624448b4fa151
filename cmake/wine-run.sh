#!/bin/sh
# Runs a Windows program under Wine: the test emulator of the Windows build. Without a program
# it only gets Wine ready, which the first run in a new Wine prefix takes several seconds for.
#
# - A UTF-8 locale, or Wine mangles non-ASCII arguments on their way into the UTF-16 command
#   line.
# - No Wine debug channels, or Wine writes its own notes into the program's stderr.
# - The Wine server and the Windows system processes are started here, with their output sent
#   nowhere, when no server runs yet. Started by a program under test they would inherit its
#   output pipes and hold them open, and CTest would wait for them after every test.
set -eu
export LC_ALL=C.UTF-8
export WINEDEBUG=-all

# One starter at a time; Wine is started without the lock descriptor, or its server would hold
# the lock for its whole life.
exec 9>"${TMPDIR:-/tmp}/vesk-wine-run-$(id -u).lock"
flock 9
# The server needs the prefix directory; wineboot fills it. wineserver -p exits with 0 only when
# it started a server, which then stays for ten idle minutes so that a whole test run shares it.
mkdir -p "${WINEPREFIX:-$HOME/.wine}"
if wineserver -p600 </dev/null >/dev/null 2>&1 9>&-; then
  wine wineboot </dev/null >/dev/null 2>&1 9>&-
fi
exec 9>&-

if [ $# -gt 0 ]; then
  exec wine "$@"
fi
