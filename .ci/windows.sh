#!/usr/bin/env bash
# The Windows stage of CI: builds the library, vesk.exe, the check program and every test as
# 64-bit Windows programs with MinGW-w64 and runs them under Wine, then holds the check program
# to its exit statuses. The smoke table of vesk.exe is the CTest test VeskWideExecutable.*.
set -euo pipefail
cd "$(dirname "$0")/.."

# Not the meta package g++-mingw-w64-x86-64: it brings the win32 thread model, under which
# std::thread and <mutex> do not compile. googletest holds the sources the build compiles.
bash .ci/install-missing.sh cmake ninja-build googletest g++-mingw-w64-x86-64-posix wine wine64

wine_run=cmake/wine-run.sh
echo "== Wine ready before the first test, whose time limit a new Wine prefix would exceed"
"$wine_run"

echo "== Windows build, every test under Wine"
cmake --workflow --preset windows

check_program=build/windows/tests/cli_parse/cli_parse.exe
contract_table=build/windows/tests/cli_parse/cli_parse_contract.exe

expect_status() {
  local expected=$1
  shift
  local output status=0
  output=$("$wine_run" "$@" 2>&1) || status=$?
  if ((status != expected)); then
    printf '%s\n' "$output" >&2
    echo "expected exit status $expected, got $status: $*" >&2
    exit 1
  fi
  echo "exit status $status as expected: $*"
}

echo "== exit statuses of the check program under Wine"
expect_status 0 "$check_program"
expect_status 101 "$check_program" --no-such-argument
expect_status 101 "$contract_table"
